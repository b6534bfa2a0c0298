#!/usr/bin/env bash
# Every picture in docs/ that the README shows, taken with the game itself
# under Xvfb: levels by day and by night, the overviews and galleries, the
# splash, the loading scene, the menu and its screens (scripts/menu_screenshots.sh),
# the mission and win screens, and the win screen at the other two
# phone shapes. Fixed seeds and fresh data folders under a temporary folder,
# so two runs give the same pictures.
#   scripts/screenshots.sh [build dir] [picture...]   (default build/release; with
#   pictures named, e.g. win_screen.png, only those are made; "menu" names the
#   menu's pictures)
# Each picture is its own run: one that fails is named with the end of its
# log, the others are still made, and the exit code is 1 if any failed.
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
only=("${@:2}")
game="$build/zarvok"
out=docs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ ! -x "$game" ]]; then
    echo "screenshots: no game at $game (build it with: cmake --preset release && cmake --build --preset release)" >&2
    exit 2
fi
failed=()
# The pictures read in English, whatever the machine's language; one shows the Chinese table.
export LC_ALL=C.UTF-8

# The X screen is as large as the largest shape; the window takes --size.
# shot_lang, when set, is the language the game is told (through env, so that
# this shell need not have that locale).
shot_lang=""
xrun() { env ${shot_lang:+LC_ALL=$shot_lang} xvfb-run -a -s "-screen 0 2340x1080x24" "$game" "$@"; }

fail() { # file, log
    failed+=("$1")
    echo "screenshots: FAILED $1; the end of its log:" >&2
    tail -n 15 "$2" >&2
}

wanted() { # file: made in this run?
    ((${#only[@]} == 0)) && return 0
    local f
    for f in "${only[@]}"; do [[ "$f" == "$1" ]] && return 0; done
    return 1
}

# shot FILE SIZE SECONDS OPTIONS...: one picture, in a data folder of its own
# and with seed 1 unless the options name them.
shot() {
    local file="$1" size="$2" after="$3"
    wanted "$file" || return 0
    shift 3
    local log="$work/${file%.png}.log" data=() seed=()
    [[ " $* " == *" --data-dir "* ]] || data=(--data-dir "$work/data-${file%.png}")
    [[ " $* " == *" --seed "* ]] || seed=(--seed 1)
    rm -f "$out/$file.new"
    if xrun "${data[@]}" "${seed[@]}" --size "$size" "$@" --screenshot "$out/$file.new" --screenshot-after "$after" \
        >"$log" 2>&1 && [[ -s "$out/$file.new" ]]; then
        mv "$out/$file.new" "$out/$file"
        echo "screenshots: $out/$file"
    else
        rm -f "$out/$file.new"
        fail "$file" "$log"
    fi
}

# result_shot FILE SIZE LEVEL SEED [OPTIONS...]: the result screen the built-in player ends
# level LEVEL on (no ads, so that no interstitial covers it). A headless run of
# the same seed first tells when that screen opens (the run ends there; runs
# are the same headless and at the window); the picture is then taken 0.45 s
# later, once the screen has grown in, in a run that goes on to a second level
# (the built-in player waits 0.6 s on the screen before it moves on).
result_shot() {
    local file="$1" size="$2" level="$3" seed="$4"
    shift 4
    wanted "$file" || return 0
    local log="$work/${file%.png}.probe.log" report="$work/${file%.png}.json"
    if ! "$game" --headless --level "$level" --autoplay --ads none --seed "$seed" "$@" --data-dir "$work/probe-${file%.png}" \
        --report "$report" >"$log" 2>&1; then
        fail "$file" "$log"
        return
    fi
    local end
    end=$(sed -n 's/.*"simSeconds": *\([0-9.]*\).*/\1/p' "$report" | head -n 1)
    if [[ -z "$end" ]]; then
        fail "$file" "$log"
        return
    fi
    local after
    after=$(awk -v e="$end" 'BEGIN { printf "%.3f", e + 0.45 }')
    shot "$file" "$size" "$after" --level "$level" --levels 2 --autoplay --ads none --seed "$seed" "$@"
}

# The levels (the mission screen closed by the built-in player).
# Level 1 is a day level and level 3 the first night; levels 30 and 31 the
# same later in the campaign.
shot level_day.png 1280x720 12 --level 1 --autoplay
shot level_night.png 1280x720 12 --level 3 --autoplay
shot level30_day.png 1280x720 14 --level 30 --autoplay
shot level31_night.png 1280x720 14 --level 31 --autoplay
shot level_landmarks.png 1280x720 12 --level 4 --autoplay
shot level_fade.png 1280x720 8 --level 1 --autoplay
shot arena_match.png 1280x720 10 --arena 1 --autoplay --seed 3

# Whole cities from above and the model galleries.
shot arena_map1.png 1280x720 2 --scene Overview_Level_io_1
shot arena_map2.png 1280x720 2 --scene Overview_Level_io_2
shot zarvoks.png 1280x720 2 --scene Gallery
shot street.png 1280x720 3 --scene GalleryStreet
shot effects.png 1280x720 2 --scene GalleryEffects

# The way into a level: the splash, and the loading scene of a first deploy
# (the first visit's hand deploys).
shot splash.png 1280x720 1
shot loading.png 1280x720 5 --scene MenuScene --press MenuCanvas/TutorialMenu/HandTutorialPlay
# The mission screen, as a level opens.
shot mission.png 1280x720 1.5 --level 1
shot_lang=zh_CN.UTF-8
shot mission_zh.png 1280x720 1.5 --level 1
shot_lang=""

# The win screen at the three shapes: the built-in player wins level 1.
result_shot win_screen.png 1280x720 1 1
result_shot win_2340x1080.png 2340x1080 1 1
result_shot win_1024x768.png 1024x768 1 1
# The lose screen: the first zarvok, unupgraded, is eaten by a grown rival on level 60.
result_shot lose_screen.png 1280x720 60 2 --zarvok 0

# The menu and its screens.
if wanted menu && ! scripts/menu_screenshots.sh "$build"; then
    failed+=("the menu's pictures (scripts/menu_screenshots.sh)")
fi

if ((${#failed[@]})); then
    echo "screenshots: ${#failed[@]} failed: ${failed[*]}" >&2
    exit 1
fi
echo "screenshots: all written to $out/"
