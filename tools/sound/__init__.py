"""Synthesises the sound effects and music. Run with `python3 -m tools.sound`."""
