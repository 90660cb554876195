#!/usr/bin/env bash
# The command line in the user's language: the real program, beside its data
# and its compiled catalogues, under German and Japanese locales, under
# LANGUAGE, and under the C and US English locales, which must print the
# English lines exactly as they have always been. Every date carries its
# year, so no answer depends on today.
#
# Usage: language_command_test.sh PROGRAM SOURCE_DIR APP_DIR
set -uo pipefail
program=$1
src=$2
app=$3

# shellcheck source=tests/cli/command_session.sh
source "$src/tests/cli/command_session.sh"
copy_beside
cp -r "$app/locale" "$prog/"

failed=0
# check NAME WANTED ENV... -- ARGS...: the first line of standard output.
check() {
    local name=$1 wanted=$2
    shift 2
    local envs=()
    while [[ $1 != -- ]]; do
        envs+=("$1")
        shift
    done
    shift
    local got
    got=$(env -i PATH=/usr/bin:/bin HOME="$work/home" "${envs[@]}" "$prog/horavia" "$@" 2>&1 | head -n 1)
    if [[ $got != "$wanted" ]]; then
        failed=$((failed + 1))
        printf 'FAIL %s\n  got:    %s\n  wanted: %s\n' "$name" "$got" "$wanted"
    fi
}

convert=(--convert 9:00 --from London --to Tokyo --date 10-3-2027 --24)
english='09:00 London = 18:00 Tokyo, Wed 10 Mar 2027, Today (Wednesday); daylight saving: London no, Tokyo no'
check c_locale "$english" LC_ALL=C -- "${convert[@]}"
# LANGUAGE counts for nothing under C, as in the C library.
check c_locale_with_language "$english" LC_ALL=C LANGUAGE=de -- "${convert[@]}"
check us_english "$english" LANG=en_US.UTF-8 -- "${convert[@]}"
check us_english_12_hour \
    '9:00 am London = 6:00 pm Tokyo, Wed 10 Mar 2027, Today (Wednesday); daylight saving: London no, Tokyo no' \
    LANG=en_US.UTF-8 -- --convert 9:00 --from London --to Tokyo --date 10-3-2027 --12
check german '09:00 London = 18:00 Tokyo, Mi 10. Mär 2027, Heute (Mittwoch); Sommerzeit: London nein, Tokyo nein' \
    LANG=de_DE.UTF-8 -- "${convert[@]}"
check german_tomorrow \
    '22:00 London = 07:00 Tokyo, Mi 10. Mär 2027, Morgen (Donnerstag); Sommerzeit: London nein, Tokyo nein' \
    LANG=de_DE.UTF-8 -- --convert 22:00 --from London --to Tokyo --date 10-3-2027 --24
check japanese '09:00 London = 18:00 Tokyo、2027年3月10日(水)、今日 (水曜日)、夏時間: London なし、Tokyo なし' \
    LANG=ja_JP.UTF-8 -- "${convert[@]}"
check japanese_12_hour '午前9:00 London = 午後6:00 Tokyo、2027年3月10日(水)、今日 (水曜日)、夏時間: London なし、Tokyo なし' \
    LANG=ja_JP.UTF-8 -- --convert 9:00 --from London --to Tokyo --date 10-3-2027 --12
# LANGUAGE picks the texts; the locale keeps the names of days and months.
check language_over_locale \
    "09:00 London = 18:00 Tokyo, Wed 10 Mar 2027, Aujourd'hui (Wednesday) ; heure d'été : London non, Tokyo non" \
    LANG=en_US.UTF-8 LANGUAGE=fr -- "${convert[@]}"
check language_without_catalogue "$english" LANG=en_US.UTF-8 LANGUAGE=sv -- "${convert[@]}"

plan=(--plan --from London --to Tokyo --date 2027-03-10 --24)
check plan_c 'Wed 10 Mar 2027 at London, exact daylight saving; working 08:00–18:00 Monday to Friday, waking 07:00–22:00' \
    LC_ALL=C -- "${plan[@]}"
check plan_german \
    'Mi 10. Mär 2027 in London, exakte Sommerzeit; Arbeit 08:00–18:00 Montag bis Freitag, wach 07:00–22:00' \
    LANG=de_DE.UTF-8 -- "${plan[@]}"
check plan_japanese '2027年3月10日(水)、London、正確な夏時間、勤務 08:00–18:00 (月曜〜金曜)、起床 07:00–22:00' \
    LANG=ja_JP.UTF-8 -- "${plan[@]}"
# In a translation the spans follow the 12-hour clock; English keeps its 24-hour spans.
check plan_english_12_hour \
    'Wed 10 Mar 2027 at London, exact daylight saving; working 08:00–18:00 Monday to Friday, waking 07:00–22:00' \
    LANG=en_US.UTF-8 -- --plan --from London --to Tokyo --date 2027-03-10 --12
check plan_japanese_12_hour \
    '2027年3月10日(水)、London、正確な夏時間、勤務 午前8:00–午後6:00 (月曜〜金曜)、起床 午前7:00–午後10:00' \
    LANG=ja_JP.UTF-8 -- --plan --from London --to Tokyo --date 2027-03-10 --12

# The answer line and the error: one language each.
last=$(env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=de_DE.UTF-8 "$prog/horavia" "${plan[@]}" | tail -n 1)
[[ $last == 'Alle bei der Arbeit: 08:00–09:00 London = 17:00–18:00 Tokyo' ]] ||
    { failed=$((failed + 1)); echo "FAIL plan_german_answer: $last"; }
check no_city_german 'horavia: keine Stadt passt zu „Atlantis“ (--to)' LANG=de_DE.UTF-8 -- \
    --convert 9:00 --from London --to Atlantis --date 10-3-2027
check no_city_c "horavia: no city matches 'Atlantis' (--to)" LC_ALL=C -- \
    --convert 9:00 --from London --to Atlantis --date 10-3-2027
# The examples a wrong day is told come in the same language as the sentence around them.
check no_day_german 'horavia: „2027-02-29“ ist kein Tag: TAG-MONAT (sein nächstes Vorkommen), TAG-MONAT-JAHR oder JAHR-MONAT-TAG verwenden, etwa 10-3, 10-3-2027 oder 2027-03-10' \
    LANG=de_DE.UTF-8 -- --convert 9:00 --from London --to Tokyo --date 2027-02-29
check no_plan_day_german 'horavia: „2027-02-29“ ist kein Tag: TAG-MONAT (sein nächstes Vorkommen), TAG-MONAT-JAHR oder JAHR-MONAT-TAG verwenden, etwa 25-10, 25-10-2026 oder 2026-10-25' \
    LANG=de_DE.UTF-8 -- --plan --from London --to Tokyo --date 2027-02-29

# The longer errors: a time in words, a city named twice, a wrong --at, a folder that is not there.
phrase=(--convert 'next blah' --from London --to Tokyo)
check phrase_c "horavia: 'next' in 'next blah' needs a weekday after it, as in 'next friday'" LC_ALL=C -- "${phrase[@]}"
check phrase_german 'horavia: Nach „next“ in „next blah“ muss ein Wochentag folgen, etwa „next friday“' \
    LANG=de_DE.UTF-8 -- "${phrase[@]}"
check phrase_japanese 'horavia: 「next blah」の「next」の後には曜日が必要です (例: 「next friday」)' \
    LANG=ja_JP.UTF-8 -- "${phrase[@]}"
# A word where the time goes is said to be no time, in the sentence the other times get.
check word_for_time_german 'horavia: „x“ ist keine Uhrzeit: now, H:MM oder HH:MM von 0:00 bis 23:59, eine Stunde (9, 21) oder 1:00 bis 12:59 bzw. eine Stunde mit am oder pm verwenden' \
    LANG=de_DE.UTF-8 -- --convert x --from London --to Tokyo
twice=(--convert 'tomorrow 9:00 Paris' --from London --to Tokyo)
check city_twice_c "horavia: 'Paris' and --from 'London' both name the city: give one" LC_ALL=C -- "${twice[@]}"
check city_twice_german 'horavia: „Paris“ und --from „London“ nennen beide die Stadt: nur eines angeben' \
    LANG=de_DE.UTF-8 -- "${twice[@]}"
check city_twice_japanese 'horavia: 「Paris」と --from「London」の両方で都市が指定されています。どちらか一方にしてください' \
    LANG=ja_JP.UTF-8 -- "${twice[@]}"
at=(--plan --from London --to Tokyo --date 2027-03-10 --at 25:00 --ics -)
check at_c "horavia: '25:00' is no time (--at): use noon, midnight, H:MM or HH:MM from 0:00 to 23:59, an hour (9, 21), or 1:00 to 12:59 or an hour with am or pm" \
    LC_ALL=C -- "${at[@]}"
check at_german 'horavia: „25:00“ ist keine Uhrzeit (--at): noon, midnight, H:MM oder HH:MM von 0:00 bis 23:59, eine Stunde (9, 21) oder 1:00 bis 12:59 bzw. eine Stunde mit am oder pm verwenden' \
    LANG=de_DE.UTF-8 -- "${at[@]}"
ics=(--plan --from London --to Tokyo --date 2027-03-10 --at 9:00 --ics "$work/none/m.ics")
check ics_folder_c "horavia: $work/none/m.ics: Folder not found" LC_ALL=C -- "${ics[@]}"
check ics_folder_german "horavia: $work/none/m.ics: Ordner nicht gefunden" LANG=de_DE.UTF-8 -- "${ics[@]}"
check ics_folder_japanese "horavia: $work/none/m.ics: フォルダーが見つかりません" LANG=ja_JP.UTF-8 -- "${ics[@]}"

# The zone and country names are shown in the language; the files keep English.
# check_lines NAME WANTED ENV... -- ARGS...: the whole of standard error.
check_lines() {
    local name=$1 wanted=$2
    shift 2
    local envs=()
    while [[ $1 != -- ]]; do
        envs+=("$1")
        shift
    done
    shift
    local got
    got=$(env -i PATH=/usr/bin:/bin HOME="$work/home" "${envs[@]}" "$prog/horavia" "$@" 2>&1 >/dev/null)
    if [[ $got != "$wanted" ]]; then
        failed=$((failed + 1))
        printf 'FAIL %s\n  got:\n%s\n  wanted:\n%s\n' "$name" "$got" "$wanted"
    fi
}
two=(--convert 9:00 --from Mo --to Tokyo)
check_lines places_c "horavia: 'Mo' (--from) matches 2 cities; name one of them exactly or type more of it:
  Moscow, (UTC+03:00) Moscow, St. Petersburg, Minsk, Russia
  Port Moresby, (UTC+10:00) Guam, Port Moresby, Papua New Guinea" LC_ALL=C -- "${two[@]}"
check_lines places_german 'horavia: „Mo“ (--from) passt zu 2 Städten; nennen Sie eine davon genau oder tippen Sie mehr:
  Moscow, (UTC+03:00) Moskau, Sankt Petersburg, Minsk, Russland
  Port Moresby, (UTC+10:00) Guam, Port Moresby, Papua-Neuguinea' LANG=de_DE.UTF-8 -- "${two[@]}"
check_lines places_japanese "horavia: 'Mo' (--from) は 2 都市に一致します。どれか 1 つの名前を正確に書くか、さらに入力してください:
  Moscow, (UTC+03:00) モスクワ、サンクトペテルブルク、ミンスク, ロシア
  Port Moresby, (UTC+10:00) グアム、ポートモレスビー, パプアニューギニア" LANG=ja_JP.UTF-8 -- "${two[@]}"

# A wrong command line is read after the language is chosen: its error speaks it too.
check usage_german 'horavia: unbekannte Option „--bogus“' LANG=de_DE.UTF-8 -- --bogus
check usage_c "horavia: unknown option '--bogus'" LC_ALL=C -- --bogus
check help_german 'Aufruf: horavia [OPTION]...' LANG=de_DE.UTF-8 -- --help
check help_c 'Usage: horavia [OPTION]...' LC_ALL=C -- --help

[[ $failed -eq 0 ]] && echo "the command line speaks each language"
[[ $failed -eq 0 ]]
