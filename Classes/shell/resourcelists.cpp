/*
 * Defines the constant tables of sound paths, sprite sheet paths and tip texts that the header
 * declares. Each array takes its length from a constant in the header, so an entry and its count
 * must change together: too many entries do not compile, while too few leave null pointers at the
 * end. A forgotten comma has that second effect too, since C++ joins neighbouring string literals
 * into one. The header has to be included here, because its extern declarations give these const
 * arrays external linkage.
 */
#include "shell/resourcelists.h"

namespace resource {

// The battle's sounds, then the seven lines of voice sets 0 to 2, then the map's and the shop's.
const char* const effect_arr[kEffectCount] = {
    "music/menuselect.ogg",     "music/cm/block_attack.ogg", "music/cm/block_bomb02.ogg",
    "music/cm/block_coin.ogg",  "music/cm/block_damage.ogg", "music/cm/block_disturb.ogg",
    "music/cm/block_key.ogg",   "music/cm/block_lockon.ogg", "music/cm/block_potion.ogg",
    "music/cm/block_reset.ogg", "music/cm/block_skill.ogg",  "music/cm/lose.ogg",
    "music/cm/ready.ogg",       "music/cm/win.ogg",          "music/0/begin.ogg",
    "music/0/win.ogg",          "music/0/lose.ogg",          "music/0/shout.ogg",
    "music/0/skill_0.ogg",      "music/0/skill_1.ogg",       "music/0/skill_2.ogg",
    "music/1/begin.ogg",        "music/1/win.ogg",           "music/1/lose.ogg",
    "music/1/shout.ogg",        "music/1/skill_0.ogg",       "music/1/skill_1.ogg",
    "music/1/skill_2.ogg",      "music/2/begin.ogg",         "music/2/win.ogg",
    "music/2/lose.ogg",         "music/2/shout.ogg",         "music/2/skill_0.ogg",
    "music/2/skill_1.ogg",      "music/2/skill_2.ogg",       "music/buysuc.ogg",
    "music/openbox.ogg",        "music/unlocklevel.ogg",     "music/unlockwitch.ogg",
};

// The first path is the one MainPage::OnEnter plays.
const char* const bgmusic_arr[kBgMusicCount] = {"music/maintheme.ogg", "music/gamebgm.ogg"};

// Some witches are split over several sheets, such as witch1_1 to witch1_3, and each sheet needs
// its own entry.
const char* const plist_arr[kPlistCount] = {
    "introduce.plist",
    "introduce1.plist",
    "monster.plist",
    "prop.plist",
    "scorepage.plist",
    "set_pause.plist",
    "sign.plist",
    "upgrade.plist",
    "allwitch/witch0.plist",
    "allwitch/witch1_1.plist",
    "allwitch/witch1_2.plist",
    "allwitch/witch1_3.plist",
    "allwitch/witch2.plist",
    "allwitch/witch3_1.plist",
    "allwitch/witch3_2.plist",
    "allwitch/witch3_3.plist",
    "allwitch/witch4_1.plist",
    "allwitch/witch4_2.plist",
    "gamepage/gamepage0.plist",
    "gamepage/gamepage1.plist",
    "gamepage/gamepage2.plist",
    "gamepage/gamepage3.plist",
    "ls/map1.plist",
    "ls/map2.plist",
    "mainpage/mainpage1.plist",
    "mainpage/mainpage2.plist",
};

const char* const tip_arr[kTipCount] = {
    "Get more diamonds to increase the attack power.",
    "Fatally attack the opponent.",
    "Don't forget to upgrade after each game. ",
    "Remember to upgrade your skills after each game.",
    "Increase the attack power by rapidly defeating the opponents.",
    "Sufficient number of stars are required for a crossing of charaters.",
    "Reach the chest level to unlock new skills.",
    "If you change a charater you can also change the special mood.",
    "More difficult levels will reward you with more diamonds!",
    "Earn stars through mastering different level difficulties!",
    "Try to match items in a row to launch frenzy mode.",
    "The frenzy will break all opponents sword attacks.",
    "Quick matches can help you to win in close matches.",
    "Don\u00b4t find a match? Try quick matches button.",
    "Each game will use a drop of energy potion.",
    "Every ten minutes a drop of energy potion will be restored.",
    "Get ready to confront the powerful vampires",
};

}  // namespace resource
