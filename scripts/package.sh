#!/usr/bin/env bash
# The Debian package as a user meets it: built (release build, CPack), checked by lintian,
# installed by apt with what it needs, the installed programs run, and removed again. The machine
# is left as it was, also when a step fails: the package and whatever apt installed with it are
# purged. Needs root or sudo; part of `./test.sh --all`.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# Every package dpkg holds in any state but "not installed" (so also one half installed).
installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 !~ /^.n/ { print $2 }' | sort
}
trap 'echo "package check: failed at line $LINENO of $0" >&2' ERR
if installed_packages | grep -q '^hxcooler\(:.*\)\?$'; then
    echo "hxcooler is installed on this machine: remove it first, this check would replace it." >&2
    exit 1
fi

rm -f build/release/hxcooler_*.deb
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset package
debs=(build/release/hxcooler_*.deb)
deb=${debs[0]}
if [ ${#debs[@]} -ne 1 ] || [ ! -f "$deb" ]; then
    echo "expected one package, found: ${debs[*]}" >&2
    exit 1
fi
dpkg-deb --info "$deb"

# Every error and warning fails the check (lintian's own hints and pedantic tags do not).
lintian --fail-on error,warning "$deb"

before=$(mktemp)
installed_packages >"$before"
remove() {
    # What apt installed for the package goes with it; what was there before stays.
    local added
    added=$(comm -13 "$before" <(installed_packages) | tr '\n' ' ')
    rm -f "$before"
    if [ -n "$added" ]; then
        # shellcheck disable=SC2086 # one word a package
        $sudo apt-get purge -y -qq $added >/dev/null
    fi
    installed_packages | grep -q '^hxcooler\(:.*\)\?$' && { echo "hxcooler is still installed" >&2; return 1; }
    return 0
}
trap remove EXIT
$sudo apt-get install -y -qq "./$deb" >/dev/null

version=$(dpkg-deb --field "$deb" Version)
version=${version%-*}
# Each check says what it found, so that the log shows it.
found() {
    echo "installed: $1 -> $2"
    [ "$2" = "$3" ]
}
found "hxcooler-batch --version" "$(/usr/bin/hxcooler-batch --version)" "hxcooler-batch $version"
found "hxcooler --version (no display)" \
    "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/hxcooler --version)" \
    "hxcooler $version"
# The installed tool on the installed example gives the report the tests hold for it.
found "hxcooler-batch examples/standard-liquid.json" \
    "$(hxcooler-batch /usr/share/doc/hxcooler/examples/standard-liquid.json |
        cmp - tests/batch/expected/standard-liquid.txt && echo "the expected report")" \
    "the expected report"
found "man -w hxcooler-batch" "$(man -w hxcooler-batch)" /usr/share/man/man1/hxcooler-batch.1.gz
found "man -w hxcooler" "$(man -w hxcooler)" /usr/share/man/man1/hxcooler.1.gz
found "bash completion" \
    "$(bash -c 'source /usr/share/bash-completion/completions/hxcooler-batch && complete -p hxcooler-batch')" \
    "complete -F _hxcooler_batch hxcooler-batch"
desktop-file-validate /usr/share/applications/org.hxcooler.hxcooler.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.hxcooler.hxcooler.metainfo.xml >/dev/null

trap - EXIT
remove
echo "package $(basename "$deb"): built, lintian clean, installed, run and removed in $((SECONDS - started)) s"
