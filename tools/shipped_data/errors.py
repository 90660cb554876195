"""The one error the generator stops with."""


class GeneratorError(Exception):
    """A source does not fit the shipped files; the text says which and why.

    The generator writes nothing when it raises this, so a half-built set of
    files never replaces the committed one."""
