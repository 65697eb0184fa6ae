"""Which picture goes in which of the sixteen sheets the splash screen preloads, and which
pictures are loose files loaded by name.

Common-1 holds what several screens share; Death-1 the death pictures and record rows;
Food-1 to Food-6 one food category each with its icons and silhouettes (Food-6 also the
nothing-found entries of category 7); Game-1 to Game-4 the game screen (its sheets,
buttons, the wanderer, the taru power dialog, the review dialog); Home-1 the home screen;
Record-1 to Record-3 the record screen's frame, collection tab and ranking tab.
"""

import button_set
import deaths
import food_art
from lettering import english
import marks
import panels
import screens
import states

SHEETS = ("Common-1", "Death-1", "Food-1", "Food-2", "Food-3", "Food-4", "Food-5", "Food-6",
          "Game-1", "Game-2", "Game-3", "Game-4", "Home-1", "Record-1", "Record-2", "Record-3")

FOOD_SHEET_OF_CATEGORY = {1: "Food-1", 2: "Food-2", 3: "Food-3", 4: "Food-4", 5: "Food-5", 6: "Food-6",
                          7: "Food-6"}


def frames(foods, looks):
    """{sheet: {frame name: picture}} for every sheet, in preload order."""
    first_panel, second_panel = panels.taru_panels()
    first_panel_en, second_panel_en = panels.taru_panels("Taru")
    plate = marks.count_plate()
    title = screens.title()
    out = {name: button_set.pictures(name) for name in SHEETS}
    out["Common-1"].update({
        **marks.pixels(),
        # The record screen names the same panel and plate without their folder.
        "turupower/turupwr_bg.png": first_panel, "turupwr_bg.png": first_panel,
        english("turupower/turupwr_bg.png"): first_panel_en, english("turupwr_bg.png"): first_panel_en,
        "turupower/turupwr_bg_point.png": plate, "turupwr_bg_point.png": plate,
    })
    out["Death-1"].update({**deaths.pictures(), **deaths.record_rows()})
    for food in foods:
        out[FOOD_SHEET_OF_CATEGORY[food.category]].update(food_art.pictures_of(food, looks))
    out["Game-1"].update({"bg_die.png": screens.bg_die(), **marks.signs()})
    papers = screens.papers()
    out["Game-1"].update({name: papers[name] for name in ("bg_paper_normal.png", "bg_paper_dead.png")})
    out["Game-2"].update(states.pictures())
    out["Game-3"].update({"turupower/turupwr_bg2.png": second_panel,
                          english("turupower/turupwr_bg2.png"): second_panel_en})
    out["Game-4"].update({"Review/bg_review.png": panels.review_panel(),
                          english("Review/bg_review.png"): panels.review_panel("A Wish from Taru")})
    out["Home-1"].update({"bg_home.png": screens.bg_home(), "paper_home.png": papers["paper_home.png"],
                          "humanbg.png": screens.humanbg(), "title.png": title, "PR_bg.png": panels.pr_panel(),
                          english("title.png"): screens.title("Wanderer's Meal", "One food a day", 58),
                          english("PR_bg.png"): panels.pr_panel("Wanderer Series")})
    out["Record-1"].update({"bg_paper_record.png": papers["bg_paper_record.png"], **marks.arrows()})
    out["Record-2"].update({"new.png": marks.new_mark(), "no_show_sign_.png": marks.no_show_stamp(),
                            english("no_show_sign_.png"): marks.no_show_stamp("OFF", 48),
                            "turupwr_clct_off.png": marks.collection_header(),
                            english("turupwr_clct_off.png"): marks.collection_header("Taru Power"),
                            "clct_icon/clct_00_000.png": food_art.locked_icon()})
    return out, title


def loose(title):
    """{path under assets/: picture}. The splash picture and the ads' pictures are loaded
    by file name through the "artworks" search path; share.png is handed by name to the
    device's share sheet, which reads it from the assets' root."""
    out = {"artworks/splash.png": screens.splash(), "share.png": screens.share(title),
           "artworks/Ads/none.png": marks.pixels()["none.png"],
           "artworks/Ads/obj_header.png": panels.more_apps_header(),
           "artworks/Ads/bg_cross_promotion_ja.png": panels.cross_promotion("おすすめアプリ"),
           "artworks/Ads/bg_cross_promotion_en.png": panels.cross_promotion("RECOMMENDED")}
    out.update({f"artworks/{name}": picture for name, picture in button_set.loose_pictures().items()})
    out.update({f"maker/app{n}.png": panels.promoted_app(*app) for n, app in enumerate(panels.PROMOTED_APPS, 1)})
    return out
