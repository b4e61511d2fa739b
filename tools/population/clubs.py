"""A dozen clubs, whose members are alike in rating and often from the club's country."""

import math

OPEN, REQUEST_ONLY, INVITE_ONLY = range(3)
LEADER, CO_LEADER, OFFICER, MEMBER = range(4)

# From the strongest down: name, country, members, who may join, the lowest rating, the rating its
# members gather round, message, and the emblem's two colours in the club palette
# (assets/data/core/colors.json). The club fights pair the clubs two by two down the rank list, so
# each two that meet gather round the same rating, and a player finds a pair near their own rating
# at every stage: the beginners', the first real fights', the middle of the game and later.
CLUBS = [
    ("CURVA NORD", "IT", 22, INVITE_ONLY, 3000, 5000, "We choose you. You do not choose us.", 19, 6),
    ("IRON TERRACE", "GB", 24, REQUEST_ONLY, 1000, 5000, "Fight every day and we will get along.", 1, 28),
    ("YELLOW WALL", "DE", 20, OPEN, 1000, 1800, "Loud, loyal and on time for club fights.", 6, 31),
    ("VIRAGE SUD", "FR", 19, OPEN, 500, 1800, "Tous ensemble! Everybody is welcome.", 15, 28),
    ("FURIA VERDE", "BR", 17, OPEN, 0, 700, "Drums, flares and three points.", 9, 6),
    ("DOCKSIDE FIRM", "GB", 18, OPEN, 0, 700, "Nobody likes us. Join anyway.", 18, 28),
    ("WHITE EAGLES", "PL", 15, REQUEST_ONLY, 0, 280, "Say hello and we will let you in.", 28, 0),
    ("LOS BOMBOS", "ES", 15, OPEN, 0, 280, "Ninety minutes of noise.", 0, 6),
    ("TAILGATE CREW", "US", 14, OPEN, 0, 150, "Here for the safes, staying for the snacks.", 3, 19),
    ("LES COPAINS", "FR", 13, OPEN, 0, 150, "No pressure, just missions and a good chat.", 21, 28),
    ("SUNDAY LEAGUE", "GB", 13, OPEN, 0, 15, "Beginners wanted. Bring your own boots.", 8, 28),
    ("LAST ORDERS", "NL", 11, OPEN, 0, 15, "One more fight and then we go home.", 4, 31),
]

# Drawn once, and kept so that saved games and reports go on finding their club.
IDS = {
    "CURVA NORD": 175731130474448,
    "IRON TERRACE": 175990431205006,
    "YELLOW WALL": 174637921380608,
    "VIRAGE SUD": 174620629144752,
    "FURIA VERDE": 174693134491377,
    "DOCKSIDE FIRM": 174961122806914,
    "WHITE EAGLES": 173736338765688,
    "LOS BOMBOS": 174298056971611,
    "TAILGATE CREW": 175590734689175,
    "LES COPAINS": 175046216196268,
    "SUNDAY LEAGUE": 175501234169380,
    "LAST ORDERS": 176136981854066,
}

SHIELDS, SYMBOLS, BANNER, FLAG_SCHEMES = 4, 4, 2, 6
WHITE, GOLD, INK = 28, 6, 31

# A distance is how many times over one rating is the other, in natural logarithms. Being from abroad
# and at most chance add to it; chance is what spreads a club over ratings below and above its middle,
# so that the thirds of its list that a club fight offers are weaker, alike and stronger.
FOREIGN = 0.35
LUCK = 1.6
SOFTEN = 10  # Ratings near 0 are as near to each other as those near 10.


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


def recruit(random, players, pair, taken):
    """Two clubs that will meet take turns at the free player nearest to their middle, so that they
    end up alike. Each club's list is the best first."""
    luck = {}

    def distance(club, player):
        name, country, _, _, _, middle, *_ = club
        if (name, player.key) not in luck:
            luck[name, player.key] = random.random() * LUCK
        apart = abs(math.log((player.profile["MMR"] + SOFTEN) / (middle + SOFTEN)))
        return apart + FOREIGN * (player.profile["country"] != country) + luck[name, player.key]

    members = [[] for _ in pair]
    while any(len(chosen) < club[2] for club, chosen in zip(pair, members)):
        for club, chosen in zip(pair, members):
            free = [player for player in players
                    if player.key not in taken and player.profile["MMR"] >= club[4]]
            if len(chosen) < club[2] and free:
                best = min(free, key=lambda player: distance(club, player))
                chosen.append(best)
                taken.add(best.key)
    return [sorted(chosen, key=lambda player: player.profile["MMR"], reverse=True) for chosen in members]


def create(random, players):
    """The clubs' part of the database. It also enters each member's club in their profile."""
    tree = {"Clubs": {}, "ClubMembers": {}, "TakenClubNames": {}}
    taken = set()
    rosters = [members for first in range(0, len(CLUBS), 2)
               for members in recruit(random, players, CLUBS[first:first + 2], taken)]
    for index, ((name, country, _, availability, min_rating, _, message, *colours), members) in enumerate(
            zip(CLUBS, rosters)):
        club_id = IDS[name]
        for seniority, member in enumerate(members):
            member.profile |= {
                "clubId": club_id,
                "clubRole": role(seniority),
                "totalContribution": random.randrange(5 + member.profile["MMR"] // 3),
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
