#!/usr/bin/python3
"""Marks that say by shape what a colour also says.

Writes: spr_ui_price_lock, the small steel padlock of the locked achievements, hung on the
corner of a shop card's price badge while the balance cannot pay the price."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import OUT, svg, write_sprite, circle
from achievements_art import padlock


def price_lock():
    """26 x 30, centred: the padlock on a dark disc, so that it reads on cream and on colour."""
    W, H = 26, 30
    c = W / 2
    return svg(W, H, c, H / 2, [circle(c, H / 2 + 2, 12, fill=OUT, fill_opacity=0.55), padlock(c, H / 2 + 1, 0.62)])


def main():
    print(write_sprite("spr_ui_price_lock", price_lock()))


if __name__ == "__main__":
    main()
