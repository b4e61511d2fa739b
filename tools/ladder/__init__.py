"""The PvE ladder and the trophy road."""
