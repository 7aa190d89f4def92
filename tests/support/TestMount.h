#pragma once

#include <QString>

// A file system mounted for the length of a test, to give the program a
// directory it cannot write or a disk that is full. Needs root; isValid()
// is false where mounting is not permitted, and the test skips.
class TestMount
{
public:
    // The directory itself, again, read-only.
    static TestMount readOnly(const QString &strDir);
    // An empty memory file system of the given size on the directory.
    static TestMount memory(const QString &strDir, int nKilobytes);

    TestMount(TestMount &&other) noexcept;
    TestMount &operator=(TestMount &&) = delete;
    TestMount(const TestMount &) = delete;
    TestMount &operator=(const TestMount &) = delete;
    ~TestMount();

    bool isValid() const { return !m_strDir.isEmpty(); }

private:
    explicit TestMount(const QString &strDir) : m_strDir(strDir) {}

    QString m_strDir;
};
