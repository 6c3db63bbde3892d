# SPDX-License-Identifier: MIT
"""What every desktop's tests know of the game's windows from outside:
their titles. (fit.py holds the play window's sizes and the playfield's
place in it.)
"""

MENU = "Hopsel ;)"   # the menu window's title
PLAY = "Form1"       # the play window's title until the first tick shows the stamina
