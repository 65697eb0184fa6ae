"""English twins of the lettered pictures.

Every picture with words on it exists twice: `name.png` lettered in Japanese and
`name_en.png` in English. The game picks the twin by its language (localizedName in
services/LocalizedName.cpp renames the same way), so a Japanese device sees exactly the pictures it always did.
"""


def english(name):
    """btn_eat_off.png -> btn_eat_off_en.png."""
    stem, dot, extension = name.rpartition(".")
    return f"{stem}_en{dot}{extension}"

