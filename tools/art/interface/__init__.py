"""Draws the interface's icons and pictures. Run with `python3 -m tools.art.interface`."""
