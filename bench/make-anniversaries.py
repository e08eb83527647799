#!/usr/bin/env python3
"""An anniversaries file of N lines for the timings at scale.

    bench/make-anniversaries.py LINES OUTPUT [--seed S]

Lines "mm;dd;event;year" ending in CR LF as the program writes them: births,
weddings and deaths of French first and family names (some accented, a few
with no year, "XXXX"), on every day of the year, 29 February included, in
UTF-8. The same LINES and seed give the same file.
"""
import argparse
import random

FIRST = ["Martin", "Hélène", "Jean", "Marie", "Paul", "Léa", "François", "Chloé", "Louis", "Zoé",
         "Pierre", "Anaïs", "Jacques", "Inès", "Noël", "Cécile", "Émile", "Agnès", "Luc", "Manon",
         "Théo", "Margaux", "Hugo", "Jérôme", "Sophie", "Nicolas", "Élodie", "Thomas", "Maëlle", "René"]
LAST = ["Dupont", "Durand", "Lefèvre", "Moreau", "Martin", "Bernard", "Petit", "Roux", "Fournier",
        "Girard", "Bonnet", "Lambert", "Fontaine", "Rousseau", "Vincent", "Müller", "Garçon", "Leroy",
        "Chevalier", "Gauthier", "Perrin", "Robin", "Masson", "Faure", "André", "Mercier", "Blanc"]
KINDS = ["Anniversaire de {f} {l}", "Naissance de {f}", "Mariage de {f} et {g} {l}", "Décès de {f} {l}",
         "Fête de {f}", "{f} {l}", "Rencontre avec {f}", "Baptême de {f} {l}"]
DAYS = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def main() -> None:
    ap = argparse.ArgumentParser()
    ap.add_argument("lines", type=int)
    ap.add_argument("output")
    ap.add_argument("--seed", type=int, default=2027)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    with open(args.output, "w", encoding="utf-8", newline="") as out:
        for _ in range(args.lines):
            month = rng.randint(1, 12)
            day = rng.randint(1, DAYS[month - 1])
            event = rng.choice(KINDS).format(f=rng.choice(FIRST), g=rng.choice(FIRST), l=rng.choice(LAST))
            year = "XXXX" if rng.random() < 0.05 else str(rng.randint(1900, 2026))
            out.write(f"{month:02d};{day:02d};{event};{year}\r\n")


if __name__ == "__main__":
    main()
