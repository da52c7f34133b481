"""A text is written once, as a tuple of its translations in this order."""

ENGLISH, KOREAN, CHINESE = range(3)
