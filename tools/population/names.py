"""Names as players type them: capitals, digits and blanks."""

# Country: (its share of the players, first names).
COUNTRIES = {
    "GB": (22, "DAVE GAZ KEV TEL MICKY SHAZ LIAM CALLUM JONNO STEVO BECKY DEANO ALFIE ROB MAZ NOBBY"),
    "FR": (11, "JULES MOMO THEO LUCAS MANON YANIS BAPTISTE CHLOE REMI KARIM HUGO ZOE"),
    "DE": (10, "KALLE UWE JENS LUKAS MATZE SVENJA OLLI FLO TIMO BASTI LENA"),
    "US": (10, "TYLER CODY JESS MASON HANK RICKY DUKE SAM WYATT KAYLA CHUCK"),
    "IT": (8, "GINO LUCA BEPPE ENZO CHIARA TOTO FABIO NICO GIGI"),
    "ES": (7, "PACO NACHO IKER LOLA JAVI CHEMA RAFA MARTA"),
    "BR": (7, "JOAO TIAGO DUDU RAFINHA BIA CAIO ZECA LEO"),
    "PL": (6, "KUBA BARTEK MAREK OLA WOJTEK KRZYS DAREK"),
    "NL": (4, "DAAN JOOP SJAAK BRAM FEMKE KEES"),
    "AR": (4, "NAHUEL TANO FACU CHINO JUANI LUCHO"),
    "TR": (4, "EMRE BURAK CAN ELIF MERT OZAN"),
    "RS": (3, "MARKO NIKOLA VUK MILICA PEDJA"),
    "SE": (2, "NISSE ELIN VIGGO LASSE"),
    "JP": (2, "KENJI YUKI HARU SOTA"),
}

BEFORE = "BIG MAD LIL OLD IRON CAPO ULTRA LUCKY CAPTAIN UNCLE SIR DON".split()
AFTER = "BOOTS,THE WALL,NO MERCY,FLARES,AWAY DAYS,THE DRUM,OFFSIDE,RED CARD,12TH MAN,PYRO,FC,BOSS".split(",")
YEARS = [*range(72, 100), 7, 10, 1312, 1899, 1904, 2001]

TEAM_NAMES = ["BACK FIVE", "THE WALL", "PARKED BUS", "DOORMEN", "HOME END", "OLD GUARD", "DEFENSE TEAM"]


def username(random, country, taken):
    """A name that is not in `taken`, which it joins."""
    while True:
        first = random.choice(COUNTRIES[country][1].split())
        name = random.choice([
            f"{random.choice(BEFORE)} {first}",
            f"{first} {random.choice(AFTER)}",
            f"{first}{random.choice(YEARS)}",
            f"{first} {random.choice('BDKMRST')}",
        ])
        if name not in taken:
            taken.add(name)
            return name
