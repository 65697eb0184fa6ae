"""The foods of the catalogue file, as the pictures need them: category, Id and name."""

import xml.etree.ElementTree as ET
from dataclasses import dataclass


@dataclass(frozen=True)
class Food:
    category: int   # the 1-based arrayNumber
    id: int         # the 1-based Id inside the category
    name: str

    @property
    def key(self):
        """The "%02d_%03d" pair that every picture name of this food carries."""
        return f"{self.category:02d}_{self.id:03d}"


def read(path):
    """Every food of FoodArray1, FoodArray2, ... in catalogue order."""
    root = ET.parse(path).getroot()
    foods = []
    n = 1
    while (array := root.find(f"FoodArray{n}")) is not None:
        for entry in array.findall("food"):
            foods.append(Food(n, int(entry.findtext("Id")), entry.findtext("name", "").strip()))
        n += 1
    if not foods:
        raise ValueError(f"{path} holds no FoodArray1; is it the food catalogue?")
    return foods
