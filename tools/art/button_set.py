"""Every button of the game: its frame names by state, its sheet, size, colour and caption.

Sizes follow the places the screens give: eat and don't eat stand 260 apart, the record
screen's tabs 160 to 210 apart, the home screen's round buttons 145 apart.
"""

from dataclasses import dataclass, field

import button
import emoji
import icons
from lettering import english
from palette import BLUE, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, YELLOW, GREY, INK, lighter, mix

CALM = mix(BLUE, GREY, 0.45)      # cancel and stop: quieter than the choices beside them
FACEBOOK = (74, 103, 170)


def pair(base):
    return {"off": f"{base}_off.png", "on": f"{base}_on.png"}


def single(name):
    return {"off": name}


@dataclass
class Button:
    sheet: str
    names: dict                    # state -> frame name
    size: tuple
    colour: tuple
    caption: str = ""
    icon: object = None
    layout: str = "row"
    radius: float = None
    plate: int = 0
    tab: bool = False              # tabs: pale when not current, full colour when selected
    extra: dict = field(default_factory=dict)

    def pictures(self):
        out = self._drawn(self.caption, lambda name: name)
        if not self.caption.isascii():
            if self.caption not in ENGLISH_CAPTIONS:
                raise ValueError(f"button caption {self.caption!r} has no English; add it to ENGLISH_CAPTIONS")
            out.update(self._drawn(ENGLISH_CAPTIONS[self.caption], english))
        return out

    def _drawn(self, caption, named):
        out = {}
        for state, name in self.names.items():
            colour = self.colour
            text = None
            if self.tab and state != "selected":
                colour = lighter(self.colour, 0.5)
                text = mix(self.colour, INK, 0.55)
            out[named(name)] = button.draw(*self.size, colour, caption, state, self.icon, self.layout,
                                    radius=self.radius, plate=self.plate,
                                    **({"text_colour": text} if text else {}), **self.extra)
        return out


# The English lettering of every button whose caption is Japanese: its `_en` twin wears it.
ENGLISH_CAPTIONS = {
    "やめる": "No Thanks", "食べる": "Eat", "食べない": "Don't Eat", "次の日へ": "Next Day",
    "もう一度": "Retry", "きろく": "Records", "動画": "Video", "シェア": "Share", "タルパワー": "Taru Power",
    "危険度を下げる": "Lower the Risk", "別の食べ物をさがす": "Find Other Food", "キャンセル": "Cancel",
    "動画を見る": "Watch a Video", "レビューする": "Write a Review", "あとで": "Later", "はじめる": "Start",
    "シリーズ": "Series", "アプリ": "Apps", "ずかん": "Foods", "ランキング": "Ranking",
    "出さないようにする": "Switch Off", "出すようにする": "Switch On", "もどる": "Back",
    "タルパワーを使う": "Use Taru Power", "オンラインランキング": "Online Ranking",
    **{f"シリーズ第{n}作": f"Series Game {n}" for n in (1, 2, 3)},
}


def _sound_off(c, x, y, s, colour):
    icons.speaker(c, x, y, s, colour, on=False)


def _taru(c, x, y, s, colour):
    icons.barrel(c, x, y, s)


def _siblings():
    """The three sibling games of the pop-up, each a wide banner with its own emoji."""
    looks = ((1, ORANGE, "🍙"), (2, TEAL, "🍜"), (3, PINK, "🍰"))
    return [Button("Home-1", single(f"btn_PR_eat_{n}.png"), (520, 140), colour, f"シリーズ第{n}作",
                   emoji.glyph(food), radius=30) for n, colour, food in looks]


HEADER = dict(size=(96, 96), colour=TEAL, layout="icon", radius=26)
ROUND = dict(size=(130, 130), layout="column", radius=32)

BUTTONS = [
    Button("Common-1", single("btn_header_home.png"), icon=icons.home, **HEADER),
    Button("Common-1", single("btn_header_sound_on.png"), icon=icons.speaker, **HEADER),
    Button("Common-1", single("btn_header_sound_off.png"), icon=_sound_off,
           **{**HEADER, "colour": mix(TEAL, GREY, 0.6)}),
    Button("Common-1", pair("btn_yame"), (240, 72), CALM, "やめる"),

    Button("Game-1", pair("btn_eat"), (240, 110), ORANGE, "食べる"),
    Button("Game-1", pair("btn_dont_eat"), (240, 110), BLUE, "食べない"),
    Button("Game-1", pair("btn_next"), (380, 110), GREEN, "次の日へ"),
    Button("Game-1", pair("btn_retry"), (260, 100), ORANGE, "もう一度", icons.retry),
    Button("Game-1", single("btn_record_g.png"), (120, 100), TEAL, "きろく", icons.book, "column", radius=26),
    Button("Game-1", single("btn_video_ad.png"), (120, 100), RED, "動画", icons.play, "column", radius=26),
    Button("Game-1", pair("btn_twitter"), (170, 70), BLUE, "シェア", icons.share),
    # The game writes the count at 183 right of the centre, on the plate.
    Button("Game-1", {**pair("turupwr"), "grey": "turupwr_none.png"}, (460, 96), YELLOW, "タルパワー",
           _taru, plate=92),

    Button("Game-3", pair("turupower/turupwr_eff1"), (440, 80), ORANGE, "危険度を下げる"),
    Button("Game-3", pair("turupower/turupwr_eff2"), (440, 80), TEAL, "別の食べ物をさがす"),
    Button("Game-3", pair("turupower/btn_cancel"), (260, 64), CALM, "キャンセル"),
    Button("Game-3", pair("turupower/btn_ok"), (260, 72), GREEN, "OK"),
    Button("Game-3", pair("turupower/btn_watch"), (440, 80), RED, "動画を見る", icons.play),

    Button("Game-4", pair("Review/btn_review"), (360, 80), PINK, "レビューする", icons.star),
    Button("Game-4", pair("Review/btn_no"), (300, 64), CALM, "あとで"),

    Button("Home-1", pair("btn_start"), (340, 130), ORANGE, "はじめる", radius=40),
    Button("Home-1", single("btn_PR_eat_all.png"), (190, 190), TEAL, "シリーズ", icons.grid, "column",
           radius=44),
    Button("Home-1", single("btn_record.png"), colour=TEAL, caption="きろく", icon=icons.book, **ROUND),
    Button("Home-1", single("btn_share.png"), colour=BLUE, caption="シェア", icon=icons.share, **ROUND),
    Button("Home-1", single("btn_fb.png"), colour=FACEBOOK, caption="Facebook", icon=icons.letter_f, **ROUND),
    Button("Home-1", single("btn_app.png"), colour=PURPLE, caption="アプリ", icon=icons.grid, **ROUND),
    *_siblings(),

    Button("Record-1", {**pair("btn_record"), "selected": "btn_record_record.png"}, (150, 72), ORANGE,
           "きろく", tab=True, radius=24),
    Button("Record-1", {**pair("btn_dead"), "selected": "btn_dead.png"}, (150, 72), GREEN, "ずかん",
           tab=True, radius=24),
    Button("Record-1", {**pair("btn_ranking"), "selected": "btn_ranking.png"}, (150, 72), PURPLE,
           "ランキング", tab=True, radius=24),

    Button("Record-2", single("btn_video_ad_record.png"), (180, 90), RED, "動画", icons.play),
    Button("Record-2", pair("btn_no_show"), (280, 80), RED, "出さないようにする"),
    Button("Record-2", pair("btn_show"), (280, 80), GREEN, "出すようにする"),
    Button("Record-2", pair("btn_back"), (200, 80), BLUE, "もどる", icons.back),
    Button("Record-2", {**pair("turupwr_eff3"), "grey": "turupwr_eff3_none.png"}, (440, 80), ORANGE,
           "タルパワーを使う", _taru),
    Button("Record-2", {"off": "btn_ok_off_record.png", "on": "btn_ok_on_record.png"}, (260, 72), GREEN, "OK"),
    Button("Record-2", pair("btn_cancel"), (260, 64), CALM, "キャンセル"),

    Button("Record-3", pair("btn_online_ranking"), (420, 90), PURPLE, "オンラインランキング", icons.crown),
]

# Buttons of the pages loaded by file name (the ads' own pictures).
LOOSE_BUTTONS = [
    Button("", pair("Ads/btn_close"), (84, 84), RED, icon=icons.cross, layout="icon", radius=40),
    Button("", single("Ads/btn_back_off.png"), (90, 38), ORANGE, icon=icons.back, layout="icon"),
]


def pictures(sheet):
    """Every button frame of that sheet, by frame name."""
    out = {}
    for button in BUTTONS:
        if button.sheet == sheet:
            out.update(button.pictures())
    return out


def loose_pictures():
    out = {}
    for button in LOOSE_BUTTONS:
        out.update(button.pictures())
    return out
