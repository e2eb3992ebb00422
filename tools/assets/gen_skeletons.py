"""Writes the seven skeleton sets under assets/img/<set>_output/ and the units interface atlas."""
import sys

import art_world


def main(only=None):
    sets = []
    sets += art_world.build_world()
    try:
        import art_hud
        sets += art_hud.build_hud()
    except ImportError:
        pass
    for s in sets:
        if only and s.name not in only:
            continue
        s.write()
    try:
        import art_units
        if not only or "units" in only:
            art_units.build_units()
    except ImportError:
        pass
    try:
        import art_maps
        if not only or "MAIN" in only:
            art_maps.build_maps()
    except ImportError:
        pass


if __name__ == "__main__":
    main(sys.argv[1:] or None)
