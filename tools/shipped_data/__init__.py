"""Builds Horavia's shipped data files from Debian's packages.

See tools/README.md for how to run it; make_shipped_data.py is the entry point.
"""
