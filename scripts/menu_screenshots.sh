#!/usr/bin/env bash
# The menu's screenshots in docs/, taken through the real window under Xvfb:
# the first visit (with the pointing hand), then, for a player who has played
# level 1 once, the login reward and its reward popup, the lab with an owned
# and with a locked zarvok, the quests and the settings. Each screen is opened
# by pressing its buttons by path (--press), as a player's taps.
#   scripts/menu_screenshots.sh [build dir]   (default build/release)
# Each picture is its own run: one that fails is named with the end of its
# log and the others are still made; the exit code is then 1.
set -uo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/release}/zarvok"
out=docs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=()

shot() { # data dir, file, presses...
    local data="$1" file="$2"
    shift 2
    local presses=()
    for p in "$@"; do presses+=(--press "$p"); done
    if xvfb-run -a -s "-screen 0 2340x1080x24" "$game" --data-dir "$data" --seed 1 --scene MenuScene --size 1280x720 \
        "${presses[@]}" --screenshot "$out/$file.new" --screenshot-after 3.5 >"$work/log" 2>&1 && [[ -s "$out/$file.new" ]]; then
        mv "$out/$file.new" "$out/$file"
        echo "menu screenshots: $out/$file"
    else
        rm -f "$out/$file.new"
        failed+=("$file")
        echo "menu screenshots: FAILED $file; the end of its log:" >&2
        tail -n 15 "$work/log" >&2
    fi
}

fresh="$work/fresh"
shot "$fresh" menu.png

player="$work/player"
# Past the first visit's hand (its tap deploys; the run ends before the level).
"$game" --headless --data-dir "$player" --scene MenuScene --press MenuCanvas/TutorialMenu/HandTutorialPlay \
    --max-seconds 1.5 >"$work/log" 2>&1 || { echo "menu screenshots: the first visit failed" >&2; tail -n 15 "$work/log" >&2; }
# One level played by the built-in player gives the quests some progress.
"$game" --headless --autoplay --seed 1 --level 1 --data-dir "$player" >"$work/log" 2>&1 ||
    { echo "menu screenshots: the first level failed" >&2; tail -n 15 "$work/log" >&2; }
bar=MenuCanvas/BottomBar/Panel
shot "$player" menu_login.png "$bar/ButtonLogin"
shot "$player" menu_reward.png "$bar/ButtonLogin" MenuPopups/PopupLoginReward/PanelMain/LoginRewardSlot_1/ButtonClaim
shot "$player" menu_lab_owned.png "$bar/ButtonZarvok"
shot "$player" menu_lab_locked.png MenuCanvas/ButtonNext "$bar/ButtonZarvok"
shot "$player" menu_quests.png "$bar/ButtonQuest"
shot "$player" menu_settings.png "$bar/ButtonSetting"
if ((${#failed[@]})); then
    echo "menu screenshots: ${#failed[@]} failed: ${failed[*]}" >&2
    exit 1
fi
echo "menu screenshots written to $out/"
