"""Draws the town and lays out its cities. See docs/town.md."""
