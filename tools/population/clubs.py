"""A dozen clubs, whose members are alike in rating and often from the club's country."""

from tools.population.players import draw_id

OPEN, REQUEST_ONLY, INVITE_ONLY = range(3)
LEADER, CO_LEADER, OFFICER, MEMBER = range(4)

# From the strongest down: name, country, members, who may join, the lowest rating, message, and the
# emblem's two colours in the club palette (assets/data/core/colors.json).
CLUBS = [
    ("CURVA NORD", "IT", 22, INVITE_ONLY, 3000, "We choose you. You do not choose us.", 19, 6),
    ("IRON TERRACE", "GB", 24, REQUEST_ONLY, 1000, "Fight every day and we will get along.", 1, 28),
    ("YELLOW WALL", "DE", 20, OPEN, 1000, "Loud, loyal and on time for club fights.", 6, 31),
    ("VIRAGE SUD", "FR", 19, OPEN, 500, "Tous ensemble! Everybody is welcome.", 15, 28),
    ("FURIA VERDE", "BR", 17, OPEN, 0, "Drums, flares and three points.", 9, 6),
    ("DOCKSIDE FIRM", "GB", 18, OPEN, 0, "Nobody likes us. Join anyway.", 18, 28),
    ("WHITE EAGLES", "PL", 15, REQUEST_ONLY, 0, "Say hello and we will let you in.", 28, 0),
    ("LOS BOMBOS", "ES", 15, OPEN, 0, "Ninety minutes of noise.", 0, 6),
    ("TAILGATE CREW", "US", 14, OPEN, 0, "Here for the safes, staying for the snacks.", 3, 19),
    ("LES COPAINS", "FR", 13, OPEN, 0, "No pressure, just missions and a good chat.", 21, 28),
    ("SUNDAY LEAGUE", "GB", 13, OPEN, 0, "Beginners wanted. Bring your own boots.", 8, 28),
    ("LAST ORDERS", "NL", 11, OPEN, 0, "One more fight and then we go home.", 4, 31),
]

SHIELDS, SYMBOLS, BANNER, FLAG_SCHEMES = 4, 4, 2, 6
WHITE, GOLD, INK = 28, 6, 31

# What being from abroad, and at most chance, add to a distance, as shares of the whole table.
FOREIGN = 0.25
LUCK = 0.45


def emblem(index, primary, secondary):
    return {
        "shieldIdx": index % SHIELDS,
        "symbolIdx": (index + index // SYMBOLS) % SYMBOLS,
        "bannerIdx": BANNER,
        "flagSchemeIdx": (index + 1) % FLAG_SCHEMES,
        "primaryColorIdx": primary,
        "secondaryColorIdx": secondary,
        "tertiaryColorIdx": INK if INK not in (primary, secondary) else WHITE,
        "quartenaryColorIdx": WHITE if WHITE not in (primary, secondary) else GOLD,
        "quinaryColorIdx": primary,
    }


def role(seniority):
    return LEADER if seniority == 0 else CO_LEADER if seniority < 3 else OFFICER if seniority < 6 else MEMBER


def recruit(random, players, height, country, min_rating, count):
    """The free players nearest to a height between 0 and 1 of the table, the best first."""
    def distance(place):
        abroad = players[place].profile["country"] != country
        return abs(place / len(players) - height) + FOREIGN * abroad + random.random() * LUCK

    free = [place for place, player in enumerate(players)
            if "clubId" not in player.profile and player.profile["MMR"] >= min_rating]
    return [players[place] for place in sorted(sorted(free, key=distance)[:count], reverse=True)]


def create(random, players):
    """The clubs' part of the database. It also enters each member's club in their profile."""
    tree = {"Clubs": {}, "ClubMembers": {}, "TakenClubNames": {}}
    for index, (name, country, size, availability, min_rating, message, *colours) in enumerate(CLUBS):
        club_id = draw_id(random)
        height = 1 - (index + 0.5) / len(CLUBS)
        members = recruit(random, players, height, country, min_rating, size)
        for seniority, member in enumerate(members):
            member.profile |= {
                "clubId": club_id,
                "clubRole": role(seniority),
                "totalContribution": random.randrange(10 + member.profile["MMR"] // 10),
            }
        tree["Clubs"][club_id] = {
            "clubId": club_id,
            "clubName": name,
            "clubMessage": message,
            "minMMR": min_rating,
            "clubMemberCount": 0,  # The club list counts them itself.
            "clubAvailability": availability,
            "countryCode": country,
            "clubRating": sum(member.profile["totalContribution"] for member in members),
            "clubEmblemIndexes": emblem(index, *colours),
        }
        tree["ClubMembers"][club_id] = {member.key: member.profile["clubRole"] for member in members}
        tree["TakenClubNames"][name] = {"clubName": str(club_id)}
    return tree
