"""The players and clubs that a new embedded database starts with."""
