// Start-up of programs on the X display in $DISPLAY, seen from outside: the
// time from starting a process to its first painted frame, and its memory two
// seconds after the start. The programs are started in turn, run after run,
// so that all of them see the same machine load; medians are reported, with
// each program's ratio to the first one (the floor).
//
//   bench_startup [--runs N] NAME=PROGRAM [ENV=VALUE...] -- NAME=PROGRAM ...
//
// The frame: the X server's damage reports (on the root window they cover
// every window) for the program's first mapped top-level window, until at
// least half of that window has been drawn. A window's mapping draws nothing
// here (the toolkit's windows have no background), so this is the program's
// own first frame reaching the screen.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Runs for each program when --runs is not given; an odd number makes the median one measured run
// rather than the mean of two.
constexpr int kDefaultRuns = 7;
constexpr auto kMemoryDelay = std::chrono::seconds(2);
// Counted from the start of the process, so a program that exits early or opens no window also
// holds the run up for this long.
constexpr auto kFrameTimeout = std::chrono::seconds(20);
constexpr auto kSettleDelay = std::chrono::milliseconds(300);
constexpr double kFrameShare = 0.5;
constexpr double kKiBPerMiB = 1024.0;

// One program of the comparison, as parseProgram() reads it from the command line. The environment
// words keep their NAME=VALUE form until start() splits them in the child.
struct Program
{
    std::string strName;
    std::string strPath;
    std::vector<std::string> vEnvironment;
};

// Used both for one run and, in report(), for the medians over all runs. report() fills it by
// position, so the order of the fields matters.
struct Sample
{
    double rFrameMs = 0.0;
    double rRssMiB = 0.0;
    double rPssMiB = 0.0;
};

// Position and size in root window coordinates, the same ones the damage reports use. An id of
// XCB_NONE means that no window has been chosen yet.
struct Window
{
    xcb_window_t id = XCB_NONE;
    int nX = 0;
    int nY = 0;
    int nWidth = 0;
    int nHeight = 0;
};

// Ends the process through std::exit(), which runs no destructors of local objects. A caller that
// has a child running must therefore kill and reap it first, as runOnce() does.
[[noreturn]] void fail(const std::string &strMessage)
{
    std::fprintf(stderr, "bench_startup: %s\n", strMessage.c_str());
    std::exit(1);
}

// Watches the screen: window mappings and drawing anywhere on it.
class ScreenWatch
{
public:
    ScreenWatch()
    {
        m_pConnection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_pConnection))
            fail("cannot connect to the X display");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_pConnection)).data->root;
        const xcb_query_extension_reply_t *pDamage =
            xcb_get_extension_data(m_pConnection, &xcb_damage_id);
        // The extension data belongs to the connection's cache and must not be freed, unlike the
        // replies below.
        if (!pDamage || !pDamage->present)
            fail("the X server has no damage extension");
        // The server assigns extension event codes at run time, so the damage event's code is an
        // offset from the extension's first one.
        m_nDamageEvent = pDamage->first_event + XCB_DAMAGE_NOTIFY;
        // The extension expects a client to negotiate a version before its other requests. Only
        // the exchange matters here, so the reply is freed unread.
        free(xcb_damage_query_version_reply(
            m_pConnection, xcb_damage_query_version(m_pConnection, 1, 1), nullptr));
        const uint32_t nMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // With this mask on the root window the server reports the mapping of its direct children,
        // which is what mapped() relies on.
        xcb_change_window_attributes(m_pConnection, m_root, XCB_CW_EVENT_MASK, &nMask);
        m_damage = xcb_generate_id(m_pConnection);
        // Raw rectangles report each drawing operation as it happens, and the damage never has to
        // be subtracted to get further reports.
        xcb_damage_create(m_pConnection, m_damage, m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // Nothing here waits for a reply to the last requests, so they have to be pushed out
        // explicitly.
        xcb_flush(m_pConnection);
    }
    ~ScreenWatch() { xcb_disconnect(m_pConnection); }
    // The object owns the connection; a copy would disconnect it a second time.
    ScreenWatch(const ScreenWatch &) = delete;
    ScreenWatch &operator=(const ScreenWatch &) = delete;

    // Drops whatever happened before a program starts.
    void drain()
    {
        // After this round trip the events of everything the server did earlier have arrived, so
        // the loop below finds them all. Without it a late event of the previous program could
        // count for the next one.
        xcb_aux_sync();
        while (xcb_generic_event_t *pEvent = xcb_poll_for_event(m_pConnection))
            free(pEvent);
    }

    // Waits for the first frame of the first top-level window mapped from now
    // on; returns the moment it was seen, or nothing on a timeout.
    bool waitForFrame(Clock::time_point deadline, Clock::time_point *pSeen)
    {
        Window window;
        long long nDrawn = 0;
        // nextEvent() may return nothing before the deadline, so the time is checked again on each
        // pass.
        while (Clock::now() < deadline) {
            xcb_generic_event_t *pEvent = nextEvent(deadline);
            if (!pEvent)
                continue;
            // Taken before the event is handled, because mapped() makes a round trip to the server
            // that would otherwise be added to the result.
            const Clock::time_point seen = Clock::now();
            // The top bit only marks events that another client sent; without it the code can be
            // compared.
            const int nType = pEvent->response_type & ~0x80;
            // A mapping that mapped() turns down leaves the id at XCB_NONE, so the search goes on.
            // Once a window is chosen, later mappings are ignored, and drawing before that moment
            // is not counted.
            if (nType == XCB_MAP_NOTIFY && window.id == XCB_NONE)
                window = mapped(reinterpret_cast<xcb_map_notify_event_t *>(pEvent));
            else if (nType == m_nDamageEvent && window.id != XCB_NONE)
                nDrawn +=
                    drawnInside(window, reinterpret_cast<xcb_damage_notify_event_t *>(pEvent));
            free(pEvent);
            const long long nArea = static_cast<long long>(window.nWidth) * window.nHeight;
            // A window of 400 by 300 pixels has 120000, so the frame counts as seen at 60000 drawn
            // pixels. The id has to be tested too: with no window yet, area and drawn pixels are
            // both 0 and the comparison would hold.
            if (window.id != XCB_NONE && nDrawn >= nArea * kFrameShare) {
                *pSeen = seen;
                return true;
            }
        }
        return false;
    }

private:
    void xcb_aux_sync()
    {
        // The server answers requests in order, so when this reply is here, the events generated
        // before it are in the queue as well. The focus itself is of no interest.
        free(xcb_get_input_focus_reply(m_pConnection, xcb_get_input_focus(m_pConnection), nullptr));
    }

    // Returns an event that the caller must free, or null when none came in time or the wait ended
    // without a complete event.
    xcb_generic_event_t *nextEvent(Clock::time_point deadline)
    {
        // Events may already sit in the library's queue, for instance read along with a geometry
        // reply. The socket then has nothing more to announce, and poll() would sleep although
        // there is work.
        if (xcb_generic_event_t *pEvent = xcb_poll_for_event(m_pConnection))
            return pEvent;
        pollfd fd{xcb_get_file_descriptor(m_pConnection), POLLIN, 0};
        const auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A negative timeout would make poll() wait without end, so a deadline that has just
        // passed becomes 0.
        poll(&fd, 1, static_cast<int>(std::max<long long>(0, wait.count())));
        if (xcb_connection_has_error(m_pConnection))
            fail("lost the X display");
        return xcb_poll_for_event(m_pConnection);
    }

    Window mapped(const xcb_map_notify_event_t *pMap)
    {
        Window window;
        // Windows with override_redirect, such as menus and tooltips, bypass the window manager
        // and are not taken for the program's main window.
        if (pMap->event != m_root || pMap->override_redirect)
            return window;
        xcb_get_geometry_reply_t *pGeometry = xcb_get_geometry_reply(
            m_pConnection, xcb_get_geometry(m_pConnection, pMap->window), nullptr);
        // There is no geometry when the window was destroyed in the meantime; the caller then
        // waits for another one.
        if (!pGeometry)
            return window;
        window =
            Window{pMap->window, pGeometry->x, pGeometry->y, pGeometry->width, pGeometry->height};
        free(pGeometry);
        return window;
    }

    // The pixels that a damaged rectangle shares with the window. For a window at (100, 50) of 400
    // by 300 and damage at (0, 0) of 200 by 100, the overlap runs from (100, 50) to (200, 100),
    // which makes 5000.
    static long long drawnInside(const Window &window, const xcb_damage_notify_event_t *pDamage)
    {
        const xcb_rectangle_t &area = pDamage->area;
        const int nLeft = std::max<int>(area.x, window.nX);
        const int nTop = std::max<int>(area.y, window.nY);
        const int nRight = std::min<int>(area.x + area.width, window.nX + window.nWidth);
        const int nBottom = std::min<int>(area.y + area.height, window.nY + window.nHeight);
        // Rectangles that miss each other give a negative width or height; two negative ones would
        // multiply to a positive area.
        if (nRight <= nLeft || nBottom <= nTop)
            return 0;
        return static_cast<long long>(nRight - nLeft) * (nBottom - nTop);
    }

    xcb_connection_t *m_pConnection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_damage_damage_t m_damage = XCB_NONE;
    int m_nDamageEvent = 0;
};

// A value in KiB from a /proc file's "Key:   123 kB" line, in MiB.
double procMiB(pid_t pid, const char *pszFile, const std::string &strKey)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/" + pszFile);
    std::string strLine;
    while (std::getline(file, strLine)) {
        // The colon is part of the comparison, so that "Pss" does not match a longer key such as
        // "Pss_Anon".
        if (strLine.compare(0, strKey.size() + 1, strKey + ":") == 0)
            return std::atof(strLine.c_str() + strKey.size() + 1) / kKiBPerMiB;
    }
    // Also reached when the file cannot be opened, for instance because the process is gone.
    return 0.0;
}

// Returns the child's process id to the parent, which has to reap it. The child never returns from
// here: it becomes the program or exits.
pid_t start(const Program &program)
{
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid > 0)
        return pid;
    for (const std::string &strAssignment : program.vEnvironment) {
        // Split at the first equals sign, so a value may contain others.
        const auto nEqual = strAssignment.find('=');
        setenv(strAssignment.substr(0, nEqual).c_str(), strAssignment.substr(nEqual + 1).c_str(),
               1);
    }
    const int nNull = ::open("/dev/null", O_WRONLY);
    dup2(nNull, STDOUT_FILENO);
    dup2(nNull, STDERR_FILENO);
    // The path is used as given, without a search in PATH, and the program gets no arguments.
    execl(program.strPath.c_str(), program.strPath.c_str(), static_cast<char *>(nullptr));
    // Reached only when the program could not be executed. _exit() leaves out the exit handlers
    // and the buffered output that the child inherited from the parent.
    _exit(127);
}

Sample runOnce(ScreenWatch &watch, const Program &program)
{
    // Before the clock is read, so that the round trip is not part of the measured time.
    watch.drain();
    const Clock::time_point started = Clock::now();
    const pid_t pid = start(program);
    Clock::time_point seen;
    if (!watch.waitForFrame(started + kFrameTimeout, &seen)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail(program.strName + ": no frame seen");
    }
    // Counted from the start and not from the frame, so that programs are compared at the same
    // age. If the frame took 3 seconds, this returns at once and the memory is read then.
    std::this_thread::sleep_until(started + kMemoryDelay);
    Sample sample;
    sample.rFrameMs = std::chrono::duration<double, std::milli>(seen - started).count();
    // The memory has to be read while the process still runs; after the kill its figures are gone.
    sample.rRssMiB = procMiB(pid, "status", "VmRSS");
    sample.rPssMiB = procMiB(pid, "smaps_rollup", "Pss");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // What the closing window still causes on the screen during this pause is dropped by the next
    // drain().
    std::this_thread::sleep_for(kSettleDelay);
    return sample;
}

// Takes a copy, since it sorts. Seven values give v[3], four give the mean of v[1] and v[2]. The
// list must not be empty, which parseArguments() ensures by refusing fewer than one run.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Needs at least one word; parseArguments() calls it only with a list that has some. The first
// word is split at its first equals sign, so the path may contain more of them.
Program parseProgram(const std::vector<std::string> &vWords)
{
    Program program;
    const auto nEqual = vWords.front().find('=');
    if (nEqual == std::string::npos)
        fail("a program is NAME=PROGRAM, not " + vWords.front());
    program.strName = vWords.front().substr(0, nEqual);
    program.strPath = vWords.front().substr(nEqual + 1);
    program.vEnvironment.assign(vWords.begin() + 1, vWords.end());
    return program;
}

std::vector<Program> parseArguments(int argc, char **argv, int *pnRuns)
{
    std::vector<Program> vPrograms;
    std::vector<std::string> vWords;
    for (int i = 1; i < argc; ++i) {
        const std::string strArgument = argv[i];
        if (strArgument == "--runs" && i + 1 < argc) {
            *pnRuns = std::atoi(argv[++i]);
        } else if (strArgument == "--") {
            // Nothing between two separators is no program, so a doubled or leading "--" does no
            // harm.
            if (!vWords.empty())
                vPrograms.push_back(parseProgram(vWords));
            vWords.clear();
        } else {
            vWords.push_back(strArgument);
        }
    }
    // The last program has no separator after it and is still waiting in the list.
    if (!vWords.empty())
        vPrograms.push_back(parseProgram(vWords));
    // atoi() gives 0 for text that is no number, which ends here too.
    if (vPrograms.empty() || *pnRuns < 1)
        fail("usage: bench_startup [--runs N] NAME=PROGRAM [ENV=VALUE...] [-- NAME=PROGRAM ...]");
    return vPrograms;
}

void report(const std::vector<Program> &vPrograms,
            const std::vector<std::vector<Sample>> &vvSamples)
{
    std::printf("%-24s %10s %8s %10s %8s %10s %8s\n", "program (medians)", "frame ms", "ratio",
                "RSS MiB", "ratio", "PSS MiB", "ratio");
    Sample floor;
    for (size_t i = 0; i < vPrograms.size(); ++i) {
        std::vector<double> vFrame, vRss, vPss;
        for (const Sample &sample : vvSamples[i]) {
            vFrame.push_back(sample.rFrameMs);
            vRss.push_back(sample.rRssMiB);
            vPss.push_back(sample.rPssMiB);
        }
        const Sample medians{median(vFrame), median(vRss), median(vPss)};
        // The first program is handled first, so the floor is set before any ratio needs it. With
        // a floor of 100 ms, a median of 150 ms shows as 1.50.
        if (i == 0)
            floor = medians;
        std::printf("%-24s %10.1f %8.2f %10.1f %8.2f %10.1f %8.2f\n", vPrograms[i].strName.c_str(),
                    medians.rFrameMs, medians.rFrameMs / floor.rFrameMs, medians.rRssMiB,
                    medians.rRssMiB / floor.rRssMiB, medians.rPssMiB,
                    medians.rPssMiB / floor.rPssMiB);
    }
}

} // namespace

int main(int argc, char **argv)
{
    int nRuns = kDefaultRuns;
    // Parsed before the display is opened, so that a usage error is reported without an X server.
    const std::vector<Program> vPrograms = parseArguments(argc, argv, &nRuns);
    ScreenWatch watch;
    std::vector<std::vector<Sample>> vvSamples(vPrograms.size());
    for (int nRun = 0; nRun < nRuns; ++nRun) {
        for (size_t i = 0; i < vPrograms.size(); ++i)
            vvSamples[i].push_back(runOnce(watch, vPrograms[i]));
    }
    report(vPrograms, vvSamples);
    return 0;
}
