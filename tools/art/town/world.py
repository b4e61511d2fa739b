"""The countries, counties and cities: their names, colours and character."""

from dataclasses import dataclass

from .isometric import BLUE, GOLD, GREEN, NAVY, ORANGE, RED, TEAL, VIOLET, WHITE


@dataclass(frozen=True)
class Ground:
    asphalt: str
    paving: str
    grass: str


@dataclass(frozen=True)
class Stadium:
    name: str
    kit: str
    second: str
    roof: str


@dataclass(frozen=True)
class County:
    name: str
    cities: tuple[str, str, str]
    ground: Ground
    flora: str
    stadium: Stadium
    homes: tuple[str, ...]
    # The open lots that set this county apart from the others.
    sights: tuple[str, ...]


@dataclass(frozen=True)
class Emblem:
    """A club's badge, as indexes into the emblem editor's choices."""
    shield: int
    symbol: int
    banner: int
    flag_scheme: int
    colors: tuple[int, ...]


@dataclass(frozen=True)
class Country:
    name: str
    club: str
    emblem: Emblem
    counties: tuple[County, ...]


def slug(name):
    words = "".join(c for c in name.lower().replace("-", " ") if c.isalnum() or c == " ").split()
    return "-".join(words)


BRAWLAND = Country("Brawland", "Brawland Rovers", Emblem(0, 1, 0, 1, (1, 6, 0, 7, 2)), (
    County("Scuffleshire", ("Little Scuffle", "Nutmeg Green", "Torchtown"),
           Ground("#7b7398", "#f5dcae", "#8fd14a"), "oak", Stadium("Torch Park", RED, WHITE, "#3f63d1"),
           ("terrace-brick", "terrace-pastel", "cottage-red"), ("kickabout", "market", "car-park")),
    County("Rustmouth", ("Old Docks", "Barnacle Bay", "Port Rowdy"),
           Ground("#667a9c", "#e3dfd0", "#74c878"), "pine", Stadium("The Dry Dock", BLUE, WHITE, ORANGE),
           ("terrace-pastel", "flats-blue", "lighthouse"), ("dock", "containers", "marina")),
    County("Upper Rumble", ("Muddy Boots", "Chipping Shins", "Great Rumble"),
           Ground("#8c7488", "#f7d9a0", "#c2cf4a"), "maple", Stadium("Turnip Lane", GREEN, GOLD, "#c9603f"),
           ("cottage-red", "cottage-straw", "clock-tower"), ("allotments", "pasture", "market")),
    County("Sootfield", ("Clinker", "Cinder Row", "Foulchester"),
           Ground("#635c7c", "#e6c4ac", "#86b85a"), "oak", Stadium("The Furnace", ORANGE, NAVY, "#8d89b3"),
           ("terrace-brick", "flats-brick", "gasworks"), ("building-site", "containers", "kickabout")),
    County("Royal Ruckus", ("Prawn Hill", "Hoity Cross", "Kingsbrawl"),
           Ground("#8578b0", "#fbe4dc", "#7fd67a"), "cherry", Stadium("Crown Arena", VIOLET, WHITE, GOLD),
           ("terrace-cream", "flats-glass", "clock-tower"), ("statue", "tennis", "marina")),
))

BRAVADO = Country("Costa Bravado", "Atletico Bravado", Emblem(2, 3, 1, 2, (13, 6, 11, 7, 4)), (
    County("Playa Penalti", ("San Bronca", "Villa Volea", "Puerto Golazo"),
           Ground("#8f86a8", "#ffe9b0", "#a8dc5a"), "palm", Stadium("La Sombrilla", TEAL, WHITE, "#ff7aa8"),
           ("villa-white", "flats-coral", "lighthouse"), ("beach", "marina", "lido")),
    County("Sierra Siesta", ("Los Ronquidos", "Alto Pelotazo", "Monte Tumulto"),
           Ground("#9a7a80", "#f7cf9c", "#cfc95f"), "pine", Stadium("El Horno", RED, GOLD, "#a3502f"),
           ("villa-ochre", "villa-white", "clock-tower"), ("pasture", "market", "allotments")),
    County("Val Vuvuzela", ("Trompeta", "Dos Tambores", "Gran Jaleo"),
           Ground("#7d6f9f", "#ffd9c4", "#96d44f"), "cherry", Stadium("El Tambor", "#e0489a", WHITE, GREEN),
           ("terrace-carnival", "villa-ochre", "flats-coral"), ("market", "kickabout", "statue")),
    County("Bahia Bandida", ("Cala Trampa", "Muelle Turbio", "Contrabando"),
           Ground("#587890", "#ead9b8", "#5fc48a"), "palm", Stadium("La Calavera", NAVY, WHITE, RED),
           ("terrace-carnival", "flats-blue", "gasworks"), ("dock", "containers", "beach")),
    County("Corona Dorada", ("Palco Real", "Nueva Fortuna", "Ciudad Campeon"),
           Ground("#6c68a4", "#fff0cc", "#7fd15a"), "maple", Stadium("El Coloso", GOLD, NAVY, WHITE),
           ("flats-glass", "terrace-cream", "villa-white"), ("statue", "lido", "tennis")),
))

COUNTRIES = (BRAWLAND, BRAVADO)
COUNTIES = [county for country in COUNTRIES for county in country.counties]
TUTORIAL_CITIES = ("Kickoff Corner", "Warm-Up Wharf")
