"""The design of the 200 levels: one line per level, plus the hand-drawn
boards of the guide levels.

Columns of LEVELS:
  n       level number
  mode    C classic (clear the roof), S save (free the animals),
          W wheel (empty the wheel), H hit (defeat the bosses)
  shape   a board shape of shapes.py, a wheel shape (W), or art:NAME for a
          board drawn in ART below
  size    rows of the board (C, S, H) or the wheel's radius in cells (W)
  colours colours in play, 3..5
  diff    intended difficulty 0..1; sets the shot budget and the classic goal
  rest    what the board holds besides colours, and overrides:
            bomb light add black cloud hole lava zombie disco gear eye bat
                       with a count, e.g. bomb2 (see KINDS in make_levels.py)
            a1 a3 a7   one trapped animal of 1, 3 or 7 cells (S)
            bossN      N bosses of 7 cells (H)
            cagebombN  a bomb under each of the N biggest cages (S), on the
                       lowest cell around it: the colours are shuffled at
                       every start, so a bomb is the freeing a player can
                       count on
            shots=N goal=N seed=N   fixed values instead of the estimates
          "-" for nothing.

The curve: three colours for the first levels, four from level 9, five from
41 with four-colour breathers. Inside every ten levels the difficulty climbs
to a peak on the ...9 level and drops on the ...0 and ...5 levels; gate levels
are peaks of their own and the level after a gate is a breather. Each new
kind arrives alone on a gentle level and then mixes with the known ones.

ART boards: one text line per row, odd rows indented by one space so the
picture shows the staggered grid. "." empty, "o" a colour chosen by the
tool, b g r y v the colours blue, green, red, yellow, violet.
"""

LEVELS = """
#  n  mode shape     size col diff  rest
   1  C  art:first    5  3  0.00  shots=25 goal=6
   2  C  art:rainbow  6  3  0.05  shots=24 goal=7
   3  C  funnel       7  3  0.10  bomb2
   4  W  hexagon      2  3  0.08  -
   5  C  art:fire    21  3  0.12  shots=30 goal=6
   6  C  pyramid      8  3  0.15  light2
   7  C  heart        8  3  0.20  bomb2 light1
   8  C  art:magic   17  3  0.18  shots=28 goal=7
   9  C  wave         7  4  0.12  -
  10  C  block        8  4  0.28  bomb1 light1
  11  S  disc         8  3  0.12  a1 a1
  12  C  columns      9  4  0.22  add1
  13  C  diamond     10  4  0.42  bomb2 light2
  14  W  petals       3  3  0.15  bomb1
  15  C  chandelier   9  4  0.25  bomb1
  16  C  castle       8  4  0.30  black4
  17  S  twins        9  4  0.28  a1 a3
  18  C  vee          9  4  0.33  cloud5
  19  W  star         3  4  0.35  light1
  20  C  face         9  4  0.20  cloud3 bomb1
  21  H  disc         9  4  0.25  boss1
  22  C  bridge       9  4  0.32  light2 black2
  23  C  ring         9  4  0.36  hole1
  24  S  chandelier  10  4  0.38  a1 a1 a1
  25  W  hexagon      3  4  0.33  bomb2
  26  C  hourglass   10  4  0.40  cloud4 bomb1
  27  C  lattice      9  4  0.42  lava3
  28  H  twins        9  4  0.45  boss1 light1
  29  S  funnel       9  4  0.40  a3 a1 black3
  30  C  tree        10  4  0.50  hole1 light2
  31  W  halo         4  4  0.28  -
  32  C  stripes      9  4  0.40  bomb2 cloud4
  33  C  zigzag      10  4  0.45  zombie3
  34  S  heart       10  4  0.38  a7
  35  C  cross       10  4  0.30  bomb2 light1
  36  H  bridge      10  4  0.45  boss1 light2
  37  W  pinwheel     4  4  0.42  cloud3
  38  C  stairs      10  4  0.50  black4 zombie2
  39  H  castle      11  4  0.62  boss2 bomb2
  40  C  disc         9  4  0.22  add1
  41  W  gearwheel    4  5  0.29  hole1
  42  C  disc         9  5  0.36  disco3
  43  H  heart       10  5  0.39  boss2 black3
  44  S  face        10  4  0.42  a1 a3 bomb1
  45  W  pinwheel     4  5  0.29  disco3
  46  C  stripes      8  5  0.38  black6
  47  H  twins       10  5  0.43  boss2 disco2
  48  C  chandelier   9  5  0.46  bomb3 hole1
  49  S  pyramid      9  5  0.50  a3 a3 light2 add1
  50  C  drips        9  4  0.25  gear2
  51  S  hourglass    9  5  0.33  a3 a3 a3 hole1
  52  W  hexagon      4  5  0.39  bomb1
  53  C  funnel       9  5  0.43  gear2
  54  H  bridge       9  4  0.46  boss2 disco2 bomb3
  55  C  zigzag       8  5  0.33  cloud4
  56  S  diamond      9  5  0.42  a3 a1 disco3
  57  W  halo         4  5  0.46  gear1 black2
  58  C  vee         10  5  0.50  eye1 lava3
  59  H  heart       10  5  0.54  boss2 lava4 gear1
  60  C  cross        9  4  0.28  black6
  61  H  wave        10  5  0.49  boss2 eye2 zombie4
  62  C  pyramid     10  5  0.31  cloud5 disco3
  63  S  ring        10  5  0.46  a1 a3 a7 zombie4 cloud5 eye1
  64  C  twins       10  5  0.50  disco3 eye1 cloud7
  65  W  petals       4  5  0.36  gear1
  66  C  stairs      11  5  0.45  bat3
  67  H  castle      10  5  0.50  boss2 eye1 bomb3
  68  S  funnel      10  5  0.53  a3 a3 a7 gear1 black2 cloud3 cagebomb2
  69  W  gearwheel    4  5  0.58  bat3 disco2
  70  S  diamond     11  4  0.32  a1 a3 a3 gear1 add2
  71  C  disc        10  5  0.40  add2
  72  W  pinwheel     4  5  0.47  hole1 bat2
  73  H  hourglass   10  5  0.50  boss2 cloud6 add2 disco4
  74  C  columns     10  5  0.53  bat3 black2
  75  S  heart       10  5  0.40  a7 a3 a3 lava4 cagebomb2
  76  W  hexagon      4  5  0.49  cloud2 bat2
  77  C  twins        9  5  0.53  cloud4 lava4
  78  H  disc        10  5  0.57  boss2 hole1 light3
  79  C  castle      11  5  0.73  zombie3 hole1 add1
  80  H  ring         9  4  0.23  boss2 eye1 bat2
  81  C  lattice      9  4  0.44  black4 disco2
  82  S  wave        10  5  0.50  a3 a3 a3 gear1 eye1 bat4
  83  W  halo         4  5  0.53  add2 hole1
  84  C  pyramid     10  5  0.57  gear1 hole1 add2
  85  H  face        11  5  0.43  boss2 add1
  86  C  stripes     10  5  0.52  lava2 black2
  87  S  diamond     11  5  0.56  a7 a7 a3 hole1 black2 gear1
  88  C  heart       10  5  0.60  eye1 zombie3
  89  W  petals       4  5  0.64  black2 disco2
  90  W  gearwheel    4  4  0.38  light2
  91  C  castle      11  5  0.47  zombie4 gear1 bat3
  92  H  bridge      12  5  0.53  boss3 cloud3 bomb1
  93  C  disc        11  5  0.56  bomb2 light2 add1
  94  S  funnel      11  5  0.60  a3 a3 a1 add1 cloud5
  95  C  zigzag      10  5  0.46  gear1 zombie2
  96  W  pinwheel     4  5  0.55  bat2 hole1
  97  H  block       12  5  0.60  boss2 black4 zombie2
  98  C  chandelier  11  5  0.63  light2 bat2 black2
  99  S  diamond     12  5  0.67  a1 a7 a7 a3 black3 zombie3 cagebomb2
 100  C  stairs      11  5  0.54  bat2 add2 bomb3
 101  S  ring        11  5  0.38  a7 a7 a1 black5 lava4
 102  C  castle      10  5  0.56  disco4 gear1
 103  W  hexagon      4  5  0.60  bat2 light2
 104  H  castle      12  5  0.63  boss3 add1 zombie2
 105  C  hourglass   12  5  0.49  zombie3 gear1
 106  S  disc        12  5  0.58  a1 a7 a3 a7 gear1 bomb3
 107  W  halo         4  5  0.63  eye1 black2
 108  C  cross       13  5  0.66  zombie3 disco2
 109  H  drips       12  5  0.70  boss3 bomb3 black5 eye1
 110  W  petals       4  4  0.45  light1 disco2
 111  H  heart       12  5  0.53  boss2 hole1 add1
 112  C  bridge      11  5  0.59  zombie4 black3
 113  S  funnel      11  5  0.75  a3 a7 a3 a7 add2 cloud5 cagebomb3
 114  W  gearwheel    4  5  0.54  bomb1 zombie2
 115  C  diamond     12  5  0.52  light3 add1
 116  H  block       12  5  0.62  boss2 light2 bomb3
 117  C  lattice     10  4  0.66  gear1 black3
 118  S  wave        11  5  0.69  a7 a7 a7 a7 hole1 cloud3 light3 cagebomb2
 119  C  cross       12  5  0.73  add1 cloud3
 120  S  ring        12  4  0.48  a3 a3 a7 a3 disco3 lava2
 121  W  pinwheel     4  5  0.56  bomb2 light1
 122  C  vee         11  5  0.62  lava2 bomb3
 123  H  pyramid     12  5  0.66  boss2 hole2 gear1 eye1
 124  C  heart       13  5  0.69  zombie4 add2 bomb3
 125  S  funnel      13  5  0.55  a7 a1 a7 a3 hole2 lava2 cagebomb2
 126  C  twins       12  5  0.64  eye2 zombie2
 127  W  hexagon      4  5  0.69  add2 hole1
 128  H  block       14  5  0.72  boss2 bat3 gear1
 129  C  chandelier  13  5  0.76  bat2 zombie3 lava3
 130  H  castle      11  5  0.51  boss2 bomb2 black6 gear1 disco5
 131  C  lattice     12  5  0.59  light1 bomb1 zombie4
 132  S  diamond     13  5  0.65  a3 a1 a7 a3 lava4 gear1 disco2 cagebomb1
 133  C  pyramid     12  5  0.69  light1 bomb2 cloud3
 134  H  disc        14  5  0.84  boss3 gear1 zombie3 light2
 135  H  ring        13  5  0.46  boss2 add2 eye1 black3
 136  C  wave        13  5  0.67  bomb2 hole1 gear2
 137  S  block       12  5  0.72  a1 a3 a1 a7 hole1 black5 bomb1 cagebomb1
 138  W  halo         4  5  0.75  disco2 black2
 139  C  face        12  5  0.79  bomb1 lava4 bat2
 140  C  castle      12  5  0.54  lava2 add2 gear2
 141  W  petals       4  5  0.62  disco2 add2
 142  H  bridge      12  5  0.68  boss3 lava2 add1 bat3
 143  C  diamond     13  5  0.71  disco4 lava4 cloud6
 144  S  funnel      12  5  0.75  a7 a7 a7 a7 cloud6 light2 bat3
 145  W  gearwheel    4  5  0.61  disco2 black2
 146  C  pyramid     12  5  0.70  hole2 disco3 light1 bomb1
 147  H  twins       13  5  0.75  boss2 hole1 gear1 black6 cloud5
 148  C  lattice     15  5  0.78  light3 disco5 zombie3
 149  S  wave        14  5  0.82  a3 a3 a3 a3 lava4 light2 eye1 zombie2
 150  C  disc        12  5  0.56  black5 bomb3 light2
 151  S  face        12  5  0.65  a7 a3 a3 a3 hole2 lava3 bat2 cagebomb1
 152  H  bridge      14  5  0.83  boss3 hole2 bat4 disco5
 153  C  heart       13  5  0.62  lava2 cloud7 light1 zombie2
 154  H  castle      15  5  0.78  boss2 gear2 hole1 light2
 155  C  diamond     12  5  0.64  hole1 zombie3 add2
 156  S  drips       15  5  0.73  a7 a3 a7 a3 lava3 zombie4 hole1 cagebomb2
 157  C  lattice     11  4  0.77  hole1 add1 bat2
 158  W  pinwheel     4  5  0.81  hole1 bat2
 159  H  ring        14  5  0.85  boss3 hole1 black5 bomb2
 160  C  hourglass   14  5  0.59  add1 bat2 zombie3
 161  H  wave        14  5  0.67  boss2 gear2 bat3 cloud4
 162  C  chandelier  14  5  0.74  bat2 zombie4 gear1
 163  S  funnel      13  5  0.77  a7 a1 a3 a3 hole2 zombie4 light2 cloud4
 164  C  cross       13  5  0.80  hole2 eye1 black3
 165  W  hexagon      4  5  0.67  zombie2 gear2
 166  H  disc        13  5  0.76  boss2 light1 eye2 bat4 cloud3
 167  C  pyramid     13  5  0.80  bomb2 light1 disco5
 168  S  drips       14  5  0.83  a7 a7 a1 a1 hole1 black3 cloud3 cagebomb2
 169  W  halo         4  5  0.88  bomb2 black2
 170  S  bridge      12  5  0.62  a3 a7 a3 a7 disco5 bat3 eye1
 171  C  stairs      11  4  0.70  black4 hole1 gear1
 172  H  twins       14  5  0.89  boss2 gear1 eye2 bat4
 173  H  castle      15  5  0.68  boss2 disco5 add1 hole2
 174  C  heart       11  5  0.83  bat2 eye1 disco3 bomb2
 175  S  hourglass   13  5  0.69  a3 a1 a7 a3 cloud5 zombie2 black6
 176  W  petals       4  5  0.79  add1 bat2
 177  C  face        13  5  0.83  add1 lava2 bat4
 178  H  pyramid     13  5  0.86  boss3 hole2 light2 black3
 179  C  chandelier  14  5  0.90  eye2 cloud7 bomb1 light3
 180  H  drips       12  5  0.65  boss3 gear2 bat2 light1
 181  C  cross       13  5  0.73  black5 cloud4 hole2
 182  S  funnel      14  5  0.79  a7 a3 a7 a7 hole2 add1 eye1 cagebomb4
 183  W  gearwheel    4  5  0.82  disco2 black2
 184  C  block        9  4  0.86  zombie2 eye1 light2 bomb1
 185  H  disc        13  5  0.72  boss2 add2 light3 bat4 gear2
 186  C  vee         14  5  0.93  hole1 gear1 cloud3
 187  S  castle      15  5  0.74  a3 a1 a3 a3 gear2 light2 add2 eye1 cagebomb2
 188  C  heart       13  5  0.89  disco2 bat2 zombie2
 189  W  pinwheel     4  5  0.93  bat2 hole2
 190  W  hexagon      4  5  0.67  gear2 add1
 191  C  lattice     11  5  0.76  light2 add1 bat3
 192  H  pyramid     15  5  0.82  boss3 lava4 cloud3 bat3
 193  C  ring        14  5  0.85  hole1 lava4 light3
 194  S  hourglass   13  5  0.88  a1 a3 a1 a3 black6 bomb2 light1 cagebomb2
 195  C  twins       13  5  0.75  add2 cloud6 bat3
 196  W  halo         4  5  0.84  bomb1 bat2
 197  H  face        14  5  0.88  boss2 bomb3 lava4 black3
 198  C  wave        14  5  0.80  light1 zombie3 gear1
 199  S  castle      14  5  0.86  a7 a3 a7 a1 bat3 hole1 eye1 cagebomb2
 200  C  heart       14  5  0.92  bomb2 light2 zombie3 gear1 eye1 disco3
"""

ART = {
    # Level 1: the guide points at the red heart of the bottom row (6, 4).
    "first": [
        "b b b b g g g b b b b",
        " b b b g g g g b b b",
        "g g g b b g b b g g g",
        " g g r r r r r g g g",
        "b b g r r r r r g b b",
    ],
    # Level 2: rainbow bands; the guide cell (9, 5) sits in a blue group.
    "rainbow": [
        "r r r g g g b b b r r",
        " r r g g g b b b r r",
        "g g g b b b r r r g g",
        " g g b b b r r r g g",
        "b b b r r r g g g b b",
        " b b r r r g g g b b",
    ],
    # Level 5: a tall tower for the fire ball; the guide cell is (3, 20).
    "fire": [
        "o o o o o o o o o o o",
        " o o o o o o o o o o",
        "o o o o o o o o o o o",
        " o o o o o o o o o o",
        ". . o o o . . o o . .",
        " . . o o . . . o . .",
        ". . o o o . . o o . .",
        " . . o o . . . o . .",
        ". . o o o . . o o . .",
        " . . o o o o o o . .",
        ". . o o o o o o o . .",
        " . . o o . . . o . .",
        ". . o o o . . o o . .",
        " . . o o . . . o . .",
        ". . o o o . . o o . .",
        " . . o o . . . . . .",
        ". . o o o . . . . . .",
        " . . o o . . . . . .",
        ". . o o o . . . . . .",
        " . . o o . . . . . .",
        ". . o o o . . . . . .",
    ],
    # Level 8: a slide down to the left edge for the magic ball; guide (0, 16).
    "magic": [
        "o o o o o o o o o o o",
        " o o o o o o o o o o",
        ". . . . . o o o o o o",
        " . . . . . o o o o o",
        ". . . . . o o o o o o",
        " . . . . . o o o . .",
        ". . . . . o o o . . .",
        " . . . . o o o . . .",
        ". . . . o o o . . . .",
        " . . . o o o . . . .",
        ". . . o o o . . . . .",
        " . . o o o . . . . .",
        ". o o o o . . . . . .",
        " o o o . . . . . . .",
        "o o o . . . . . . . .",
        " o o . . . . . . . .",
        "o o . . . . . . . . .",
    ],
}

# Cells the tutorial points at; each must hold a bubble.
GUIDE_CELLS = {1: (6, 4), 2: (9, 5), 5: (3, 20), 8: (0, 16)}
