"""The time zones of zones.dat: names, offsets and daylight-saving rules.

Each zone names the standard offset people know it by and one tz zone that
stands for it. The generator checks the offset against tzdata and picks the
daylight-saving rule that shows the wrong local time on the fewest days.
Several tz zones with one standard offset but different daylight saving (or
different names people look for) get entries of their own.
"""

import re
from dataclasses import dataclass, field
from fractions import Fraction

from . import tz_measure
from .errors import GeneratorError

MAX_ZONES = 89   # 90 would fill the program's table and show its limit message
MINUTES_PER_TENTH = 6

# (id, name as the program shows it, tz zone measured for it), west to east.
# The three ":45" zones cannot be written in tenths of an hour; their names say
# how far the clock is off, so nobody mistakes it for a fault.
ZONE_SOURCES = [
    ("samoa_us", "(UTC-11:00) American Samoa, Niue", "Pacific/Pago_Pago"),
    ("hawaii", "(UTC-10:00) Hawaii, Tahiti", "Pacific/Honolulu"),
    ("aleutian", "(UTC-10:00) Aleutian Islands", "America/Adak"),
    ("marquesas", "(UTC-09:30) Marquesas Islands", "Pacific/Marquesas"),
    ("alaska", "(UTC-09:00) Alaska", "America/Anchorage"),
    ("gambier", "(UTC-09:00) Gambier Islands", "Pacific/Gambier"),
    ("pacific", "(UTC-08:00) Pacific Time (US & Canada)", "America/Los_Angeles"),
    ("pitcairn", "(UTC-08:00) Pitcairn Islands", "Pacific/Pitcairn"),
    ("mountain", "(UTC-07:00) Mountain Time (US & Canada)", "America/Denver"),
    ("arizona", "(UTC-07:00) Arizona, Yukon, Sonora", "America/Phoenix"),
    ("central", "(UTC-06:00) Central Time (US & Canada)", "America/Chicago"),
    ("mexico", "(UTC-06:00) Mexico City, Guadalajara, Monterrey", "America/Mexico_City"),
    ("central_america", "(UTC-06:00) Central America", "America/Guatemala"),
    ("saskatchewan", "(UTC-06:00) Saskatchewan", "America/Regina"),
    ("easter", "(UTC-06:00) Easter Island", "Pacific/Easter"),
    ("eastern", "(UTC-05:00) Eastern Time (US & Canada)", "America/New_York"),
    ("cuba", "(UTC-05:00) Cuba", "America/Havana"),
    ("bogota", "(UTC-05:00) Bogotá, Lima, Panama, Quito", "America/Bogota"),
    ("atlantic", "(UTC-04:00) Atlantic Time (Canada)", "America/Halifax"),
    ("caracas", "(UTC-04:00) Caracas", "America/Caracas"),
    ("la_paz", "(UTC-04:00) La Paz, Manaus, San Juan", "America/La_Paz"),
    ("santiago", "(UTC-04:00) Santiago", "America/Santiago"),
    ("newfoundland", "(UTC-03:30) Newfoundland", "America/St_Johns"),
    ("brasilia", "(UTC-03:00) Brasília", "America/Sao_Paulo"),
    ("buenos_aires", "(UTC-03:00) Buenos Aires, Montevideo, Asunción", "America/Argentina/Buenos_Aires"),
    ("miquelon", "(UTC-03:00) Saint Pierre and Miquelon", "America/Miquelon"),
    ("greenland", "(UTC-02:00) Nuuk (Greenland)", "America/Nuuk"),
    ("noronha", "(UTC-02:00) Fernando de Noronha, South Georgia", "America/Noronha"),
    ("azores", "(UTC-01:00) Azores", "Atlantic/Azores"),
    ("cape_verde", "(UTC-01:00) Cape Verde", "Atlantic/Cape_Verde"),
    ("utc", "(UTC+00:00) Coordinated Universal Time", "Etc/UTC"),
    ("west_africa_gmt", "(UTC+00:00) Accra, Dakar, Reykjavik", "Africa/Abidjan"),
    ("london", "(UTC+00:00) London, Dublin, Lisbon", "Europe/London"),
    ("casablanca", "(UTC+01:00) Casablanca", "Africa/Casablanca"),
    ("central_europe", "(UTC+01:00) Central Europe", "Europe/Paris"),
    ("west_central_africa", "(UTC+01:00) West Central Africa", "Africa/Lagos"),
    ("eastern_europe", "(UTC+02:00) Eastern Europe", "Europe/Helsinki"),
    ("cairo", "(UTC+02:00) Cairo", "Africa/Cairo"),
    ("jerusalem", "(UTC+02:00) Jerusalem", "Asia/Jerusalem"),
    ("southern_africa", "(UTC+02:00) Southern Africa", "Africa/Johannesburg"),
    ("khartoum", "(UTC+02:00) Khartoum, Tripoli", "Africa/Khartoum"),
    ("kaliningrad", "(UTC+02:00) Kaliningrad", "Europe/Kaliningrad"),
    ("moscow", "(UTC+03:00) Moscow, St. Petersburg, Minsk", "Europe/Moscow"),
    ("istanbul", "(UTC+03:00) Istanbul", "Europe/Istanbul"),
    ("arabia", "(UTC+03:00) Kuwait, Riyadh, Baghdad", "Asia/Riyadh"),
    ("amman", "(UTC+03:00) Amman, Damascus", "Asia/Amman"),
    ("east_africa", "(UTC+03:00) Nairobi, East Africa", "Africa/Nairobi"),
    ("tehran", "(UTC+03:30) Tehran", "Asia/Tehran"),
    ("gulf", "(UTC+04:00) Abu Dhabi, Dubai, Muscat", "Asia/Dubai"),
    ("caucasus", "(UTC+04:00) Baku, Tbilisi, Yerevan", "Asia/Baku"),
    ("mauritius", "(UTC+04:00) Mauritius, Réunion, Seychelles", "Indian/Mauritius"),
    ("kabul", "(UTC+04:30) Kabul", "Asia/Kabul"),
    ("pakistan", "(UTC+05:00) Islamabad, Karachi", "Asia/Karachi"),
    ("tashkent", "(UTC+05:00) Astana, Tashkent", "Asia/Tashkent"),
    ("yekaterinburg", "(UTC+05:00) Yekaterinburg", "Asia/Yekaterinburg"),
    ("india", "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi", "Asia/Kolkata"),
    ("sri_lanka", "(UTC+05:30) Sri Lanka", "Asia/Colombo"),
    ("kathmandu", "(UTC+05:45) Kathmandu (clock 3 min fast)", "Asia/Kathmandu"),
    ("dhaka", "(UTC+06:00) Dhaka, Thimphu", "Asia/Dhaka"),
    ("omsk", "(UTC+06:00) Omsk, Bishkek", "Asia/Omsk"),
    ("yangon", "(UTC+06:30) Yangon (Rangoon)", "Asia/Yangon"),
    ("bangkok", "(UTC+07:00) Bangkok, Hanoi, Jakarta", "Asia/Bangkok"),
    ("novosibirsk", "(UTC+07:00) Novosibirsk, Krasnoyarsk", "Asia/Novosibirsk"),
    ("china", "(UTC+08:00) Beijing, Hong Kong", "Asia/Shanghai"),
    ("singapore", "(UTC+08:00) Kuala Lumpur, Singapore, Manila", "Asia/Singapore"),
    ("taipei", "(UTC+08:00) Taipei", "Asia/Taipei"),
    ("perth", "(UTC+08:00) Perth", "Australia/Perth"),
    ("irkutsk", "(UTC+08:00) Irkutsk, Ulaanbaatar", "Asia/Irkutsk"),
    ("eucla", "(UTC+08:45) Eucla (clock 3 min fast)", "Australia/Eucla"),
    ("tokyo", "(UTC+09:00) Osaka, Sapporo, Tokyo", "Asia/Tokyo"),
    ("seoul", "(UTC+09:00) Seoul, Pyongyang", "Asia/Seoul"),
    ("yakutsk", "(UTC+09:00) Yakutsk", "Asia/Yakutsk"),
    ("darwin", "(UTC+09:30) Darwin", "Australia/Darwin"),
    ("adelaide", "(UTC+09:30) Adelaide", "Australia/Adelaide"),
    ("brisbane", "(UTC+10:00) Brisbane", "Australia/Brisbane"),
    ("sydney", "(UTC+10:00) Canberra, Melbourne, Sydney, Hobart", "Australia/Sydney"),
    ("guam", "(UTC+10:00) Guam, Port Moresby", "Pacific/Port_Moresby"),
    ("vladivostok", "(UTC+10:00) Vladivostok", "Asia/Vladivostok"),
    ("lord_howe", "(UTC+10:30) Lord Howe Island", "Australia/Lord_Howe"),
    ("solomon", "(UTC+11:00) Solomon Islands, New Caledonia", "Pacific/Guadalcanal"),
    ("magadan", "(UTC+11:00) Magadan, Sakhalin", "Asia/Magadan"),
    ("norfolk", "(UTC+11:00) Norfolk Island", "Pacific/Norfolk"),
    ("fiji", "(UTC+12:00) Fiji, Marshall Islands", "Pacific/Fiji"),
    ("kamchatka", "(UTC+12:00) Petropavlovsk-Kamchatsky", "Asia/Kamchatka"),
    ("new_zealand", "(UTC+12:00) Auckland, Wellington", "Pacific/Auckland"),
    ("chatham", "(UTC+12:45) Chatham Islands (clock 3 min fast)", "Pacific/Chatham"),
    ("tonga", "(UTC+13:00) Nuku'alofa, Samoa", "Pacific/Tongatapu"),
    ("kiritimati", "(UTC+14:00) Kiritimati", "Pacific/Kiritimati"),
]

NAME_OFFSET = re.compile(r"^\(UTC([+-])(\d\d):(\d\d)\) \S")


@dataclass
class zone_entry:
    ident: str
    name: str
    tz_key: str
    standard_minutes: int          # east of UTC, as the name says
    offset: int = 0                # tenths of an hour, sign of a bias
    dst_rule: int = tz_measure.RULE_NONE
    wrong_by_rule: dict = field(default_factory=dict)   # rule -> days, exact offset
    offset_error: int = 0          # minutes the clock is ahead because of the tenths
    wrong_days: int = 0            # as shipped: offset in tenths and the chosen rule
    largest_error: int = 0         # minutes, as shipped

    def program_offsets(self, year):
        return tz_measure.model_offsets(-self.offset * MINUTES_PER_TENTH, self.dst_rule, year)


def name_offset_minutes(name):
    match = NAME_OFFSET.match(name)
    if not match:
        raise GeneratorError(f"zone name {name!r} does not start with '(UTC+hh:mm) '")
    sign = -1 if match.group(1) == "-" else 1
    return sign * (int(match.group(2)) * 60 + int(match.group(3)))


def bias_tenths(standard_minutes):
    """Offset in tenths of an hour with the sign of a bias, nearest first and
    halves to the even tenth (for :45 both neighbours are 3 minutes off)."""
    return round(Fraction(-standard_minutes, MINUTES_PER_TENTH))


def measure_zone(ident, name, tz_key, year):
    zone = zone_entry(ident, name, tz_key, name_offset_minutes(name))
    real = tz_measure.daily_offsets(tz_key, year)
    if zone.standard_minutes not in real:
        seen = ", ".join(f"{m:+d}" for m in sorted(set(real)))
        raise GeneratorError(
            f"zone {name!r}: tzdata never has {zone.standard_minutes:+d} minutes in {tz_key} "
            f"in {year} (it has {seen}); the world changed, update the name")
    for rule in tz_measure.RULES:
        model = tz_measure.model_offsets(zone.standard_minutes, rule, year)
        zone.wrong_by_rule[rule] = tz_measure.wrong_days(real, model)
    zone.dst_rule = min(tz_measure.RULES, key=lambda rule: zone.wrong_by_rule[rule])
    zone.offset = bias_tenths(zone.standard_minutes)
    zone.offset_error = -zone.offset * MINUTES_PER_TENTH - zone.standard_minutes
    shipped = zone.program_offsets(year)
    zone.wrong_days = tz_measure.wrong_days(real, shipped)
    zone.largest_error = tz_measure.largest_error(real, shipped)
    return zone


def zone_table(year):
    """The zones in file order, measured against tzdata for the given year."""
    if len(ZONE_SOURCES) > MAX_ZONES:
        raise GeneratorError(f"{len(ZONE_SOURCES)} zones; at most {MAX_ZONES} fit")
    for column, what in ((0, "id"), (1, "name")):
        values = [source[column] for source in ZONE_SOURCES]
        doubled = sorted({v for v in values if values.count(v) > 1})
        if doubled:
            raise GeneratorError(f"zone {what}s given twice: {doubled}")
    return [measure_zone(ident, name, key, year) for ident, name, key in ZONE_SOURCES]


def zone_number_line(zone):
    return f"{zone.offset} {zone.dst_rule} 0"
