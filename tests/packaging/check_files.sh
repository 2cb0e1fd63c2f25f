#!/usr/bin/env bash
# The command lines of both programs and what is installed beside them: --help and --version
# (the desktop program's without a display), the manual pages against the helps, the bash
# completion against the batch tool's own list of sweep parameters, the desktop entry and the
# software centre's description under their validators, and the version wherever it is written.
#   check_files.sh HXCOOLER HXCOOLER_BATCH VERSION SOURCE_DIR PACKAGING_BUILD_DIR
set -uo pipefail
gui=$1 batch=$2 version=$3 source=$4 built=$5
packaging=$source/packaging
app_id=org.hxcooler.hxcooler
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# Compares two texts, naming what differs.
same() {
    [ "$2" = "$3" ] || fail "$1: expected \"$3\", got \"$2\""
}

# --- --version and --help ---
# Neither a display nor a platform: the desktop program must answer before Qt starts.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for program in "$gui" "$batch"; do
    name=$(basename "$program")
    same "$name --version" "$("${no_display[@]}" "$program" --version 2>&1)" "$name $version"
    for flag in --help -h; do
        help=$("${no_display[@]}" "$program" "$flag" 2>&1) || fail "$name $flag: exit status $?"
        grep -q "^Использование: $name " <<<"$help" || fail "$name $flag: no usage line in: $help"
        grep -q -- '^  --version ' <<<"$help" || fail "$name $flag: --version not named in: $help"
    done
done

# --- Manual pages ---
# The names at the start of the help's rows ("  -h, --help    ..."): every option.
options_in_help() {
    "$1" --help | awk '/^  -/ { for (i = 1; i <= NF && $i ~ /^-/; i++) { sub(/,$/, "", $i); print $i } }'
}
for program in "$gui" "$batch"; do
    name=$(basename "$program")
    page=$built/$name.1
    [ -f "$built/$name.1.gz" ] || fail "$name(1) is not compressed"
    # What lintian asks of a page: groff renders it without a warning.
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    same "warnings of $name(1)" "$warnings" ""
    grep -q "^\.TH .* \"hxcooler $version\"" "$page" || fail "$name(1) does not carry version $version"
    for option in $(options_in_help "$program"); do
        grep -q -- "${option//-/\\\\-}" "$page" || fail "$name(1) does not explain $option"
    done
done

# The parameters a sweep varies, as the tool names them when it refuses another one: those of a
# design case, and those of a rating case.
sweep_parameters() {
    local refusal list
    refusal=$("$batch" --sweep 'NO_SUCH=1:2:2' "$source/examples/$1.json" 2>&1 >/dev/null)
    list=$(sed 's/.*допустимы //; s/\.$//; s/, /\n/g' <<<"$refusal" | sort)
    [ "$(wc -l <<<"$list")" -ge 5 ] || fail "no list of parameters in: $refusal"
    echo "$list"
}
design_parameters=$(sweep_parameters standard-liquid)
rating_parameters=$(sweep_parameters rating-oil-pair8)
parameters=$(sort -u <<<"$design_parameters"$'\n'"$rating_parameters")
# In the page: the list after "is one of", and L, for a non-standard exchanger, after it; the
# rating's after "a rating case".
listed=$(sed -n '/^is one of$/,/^\.BR L \.$/p' "$packaging/hxcooler-batch.1.in" |
    grep '^\.BR' | sed 's/^\.BR //; s/ \.$//; s/ ", " /\n/g' | sort)
same "sweep parameters of hxcooler-batch(1)" "$listed" "$design_parameters"
listed=$(sed -n '/^a rating case/,/^\.BR .* \.$/p' "$packaging/hxcooler-batch.1.in" |
    grep '^\.BR' | sed 's/^\.BR //; s/ \.$//; s/ ", " /\n/g' | sort)
same "rating sweep parameters of hxcooler-batch(1)" "$listed" "$rating_parameters"

# --- Bash completion ---
# Runs the completion as bash would for the words given, the last being completed.
complete_words() {
    bash -c 'source "$1"; shift; tool=$1; shift
        COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _hxcooler_batch "$tool" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' _ "$packaging/hxcooler-batch.bash-completion" "$batch" "$@"
}
same "completion after --sweep" "$(complete_words hxcooler-batch --sweep '' | sort)" \
    "$(sed 's/$/=/' <<<"$parameters")"
same "completion of --" "$(complete_words hxcooler-batch -- | sort)" \
    "$(options_in_help "$batch" | grep -- '^--' | sort)"
# Bash splits PARAM=FROM:TO:N at "=" and ":": past the parameter there is nothing to offer.
same "completion within a range" "$(complete_words hxcooler-batch --sweep T2k = 2)" ""
same "completion of a file" "$(cd "$source" && complete_words hxcooler-batch examples/standard-li)" \
    "examples/standard-liquid.json"

# --- Desktop entry and software centre ---
report=$(desktop-file-validate "$packaging/$app_id.desktop" 2>&1) || fail "desktop-file-validate: $report"
same "desktop-file-validate" "$report" ""
# Not even a hint: the validator passes a file with hints, and says so only in its report.
report=$(appstreamcli validate --no-net --pedantic "$packaging/$app_id.metainfo.xml" 2>&1)
status=$?
if [ "$status" != 0 ] || grep -q '^[EWIP]: ' <<<"$report"; then
    fail "appstreamcli: $report"
fi
grep -q "<release version=\"$version\"" "$packaging/$app_id.metainfo.xml" ||
    fail "the metainfo has no release $version"
same "the changelog's version" "$(dpkg-parsechangelog -l "$packaging/changelog" -S Version)" "$version-1"

[ "$failures" = 0 ] && echo "command lines, manual pages, completion, desktop files: all checked"
exit $((failures > 0))
