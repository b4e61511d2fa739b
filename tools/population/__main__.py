"""Writes assets/seed/population/players.json and clubs.json. The ranks are left to the daily job."""

from random import Random

from tools.catalogue import ASSETS, compact
from tools.population import clubs, players

SEED = 1889
TEAM_SEED = 1878


def write(name, tree):
    """One record a line."""
    def root(key, records):
        lines = ",\n".join(f'"{record}":{compact(value)}' for record, value in records.items())
        return f'"{key}":{{\n{lines}\n}}'

    roots = ",\n".join(root(key, records) for key, records in tree.items())
    (ASSETS / "seed/population" / name).write_text(f"{{\n{roots}\n}}\n")


def main():
    random = Random(SEED)
    everybody = players.create(random, Random(TEAM_SEED))
    write("clubs.json", clubs.create(random, everybody))
    write("players.json", {
        "UserProfiles": {player.key: player.profile for player in everybody},
        "Users": {player.key: player.saved for player in everybody},
        "TakenUsernames": {player.profile["username"]: {"firebaseId": player.key} for player in everybody},
        "TakenUserIDs": {player.profile["userId"]: {"firebaseId": player.key} for player in everybody},
    })


main()
