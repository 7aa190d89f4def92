#!/usr/bin/env bash
# The Debian package as a Debian 12 user meets it: installed with apt into a
# throwaway Debian 12 root, which must fetch every dependency from the
# archive; `tavimet --version` says the version, the program starts on the
# offscreen platform as an ordinary user and as root and keeps its settings
# in that user's folder (root's too: never in /usr), the desktop entry's
# command and icon resolve, and removing the package leaves no file of it.
#
# The minimal root (debootstrap) is made once and kept in
# ~/.cache/tavimet/debian12-root; each run works on a copy-on-write layer
# over it (a copy where overlays cannot be mounted). Downloaded packages are
# kept in ~/.cache/tavimet/debian12-archives. Exits 77 (skipped) without the
# package, root, debootstrap or a reachable archive.
#   check-deb-install.sh DEB VERSION
set -euo pipefail
deb=$1
version=$2
skipped=77
skip() {
    echo "SKIPPED: $*"
    exit $skipped
}
[ -f "$deb" ] || skip "no package $deb (bash scripts/package.sh builds it)"
[ "$(id -u)" = 0 ] || skip "installing into a Debian root needs root"
command -v debootstrap >/dev/null || skip "debootstrap is not installed"

cache=$HOME/.cache/tavimet
base=$cache/debian12-root
archives=$cache/debian12-archives
mirror=$(sed -n 's/^URIs: *\([^ ]*debian\)\/\?$/\1/p' /etc/apt/sources.list.d/debian.sources \
    2>/dev/null | head -n1)
mirror=${mirror:-http://deb.debian.org/debian}
if [ ! -d "$base" ]; then
    echo "Making the Debian 12 root once (a few minutes): $base"
    rm -rf "$base.new"
    debootstrap --variant=minbase bookworm "$base.new" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
        skip "debootstrap could not make a Debian 12 root (see $cache/debootstrap.log)"
    mv "$base.new" "$base"
fi
mkdir -p "$archives/partial"

work=$(mktemp -d /var/tmp/tavimet-deb.XXXXXX)
root=$work/root
mounts=()
cleanup() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
    # Nothing is removed while anything is still mounted beneath.
    if grep -qF " $work/" /proc/mounts; then
        echo "warning: mounts left under $work; not removed"
    else
        rm -rf --one-file-system "$work"
    fi
}
trap cleanup EXIT
mkdir -p "$root" "$work/upper" "$work/overlay-work"
if mount -t overlay overlay -o "lowerdir=$base,upperdir=$work/upper,workdir=$work/overlay-work" \
    "$root" 2>/dev/null; then
    mounts+=("$root")
else
    cp -a "$base/." "$root/"
fi
# The root's own device nodes (debootstrap made them); a process table and
# terminals of its own.
mount -t proc proc "$root/proc"
mounts+=("$root/proc")
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mounts+=("$root/dev/pts")
mount --bind "$archives" "$root/var/cache/apt/archives"
mounts+=("$root/var/cache/apt/archives")
cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

in_root apt-get update -qq || skip "the archive $mirror cannot be reached"
cp "$deb" "$root/tmp/tavimet.deb"
# The package's Depends only: what apt has to fetch for the program to run.
if ! in_root apt-get install -y -qq --no-install-recommends /tmp/tavimet.deb >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: apt could not install the package"
    exit 1
fi
echo "apt fetched: $(grep -c '^Unpacking ' "$work/install.log" || true) packages"
in_root dpkg-query -L tavimet >"$work/files"

# The version.
said=$(in_root tavimet --version 2>&1) || fail "tavimet --version failed: $said"
[ "$said" = "Tavimet $version" ] || fail "tavimet --version says '$said', not 'Tavimet $version'"
in_root tavimet --bogus >/dev/null 2>&1 && fail "an unknown option did not fail"

# An ordinary user starts it; /usr/bin cannot be written, so the settings
# land in the user's folder, named after the command, when it is told to stop.
mkdir -p "$root/home/user"
chown 2001:2001 "$root/home/user"
runs=0
chroot --userspec=2001:2001 "$root" env -i PATH=/usr/bin:/bin HOME=/home/user \
    QT_QPA_PLATFORM=offscreen timeout -s TERM 5 tavimet >"$work/run.log" 2>&1 || runs=$?
[ "$runs" = 124 ] || { cat "$work/run.log"; fail "the program did not keep running (status $runs)"; }
[ -f "$root/home/user/.config/tavimet/tavimet.ini" ] ||
    fail "no settings in ~/.config/tavimet/tavimet.ini: $(find "$root/home/user" -type f)"
[ ! -e "$root/usr/bin/tavimet.ini" ] || fail "settings written beside the program"

# Root starts it as well (an administrator trying it out): /usr/bin can be
# written, but the installed program writes nothing under /usr.
find "$root/usr" -print | LC_ALL=C sort >"$work/usr-before"
runs=0
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root QT_QPA_PLATFORM=offscreen \
    timeout -s TERM 5 tavimet >"$work/root-run.log" 2>&1 || runs=$?
[ "$runs" = 124 ] || { cat "$work/root-run.log"; fail "the program did not keep running as root (status $runs)"; }
find "$root/usr" -print | LC_ALL=C sort >"$work/usr-after"
written=$(comm -13 "$work/usr-before" "$work/usr-after")
[ -z "$written" ] || fail "run as root, the program wrote under /usr: ${written//$root/}"
[ -f "$root/root/.config/tavimet/tavimet.ini" ] ||
    fail "run as root, no settings in /root/.config/tavimet/tavimet.ini"

# The menu entry: its command and its icon.
entry=$root/usr/share/applications/tavimet.desktop
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
if ! resolved=$(in_root sh -c "command -v '$command'"); then
    fail "the entry's command $command does not resolve"
elif [ "$resolved" != /usr/bin/tavimet ]; then
    fail "the entry's command resolves to $resolved"
fi
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16x16 32x32 48x48 128x128 256x256; do
    [ -f "$root/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon $icon"
done
[ -f "$root/usr/share/man/man1/tavimet.1.gz" ] || fail "no man page"

# Removal: no file of the package is left; a directory that stays belongs to
# another package.
in_root apt-get purge -y -qq tavimet >/dev/null
while read -r path; do
    [ "$path" != /. ] && [ -e "$root$path" ] || continue
    if [ -d "$root$path" ] && [ ! -L "$root$path" ]; then
        in_root dpkg-query -S "$path" >/dev/null 2>&1 || fail "directory left: $path"
    else
        fail "file left: $path"
    fi
done <"$work/files"

[ "$status" = 0 ] && echo "PASS: $(basename "$deb") installs with apt into Debian 12, runs, and leaves nothing"
exit $status
