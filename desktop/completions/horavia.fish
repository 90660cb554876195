# fish completion for horavia: its options, the cities of the user's list
# (and of the catalogue once two letters are typed), and day words.

function __horavia_cities
    horavia --complete-cities (commandline -ct | string trim -c '"\'') 2>/dev/null
end

set -l days today tomorrow yesterday monday tuesday wednesday thursday friday saturday sunday next last

complete -c horavia -f
complete -c horavia -s h -l help -d 'Show the help and exit'
complete -c horavia -s V -l version -d 'Show the version and exit'
complete -c horavia -l convert -x -a 'now noon midnight today tomorrow yesterday in next' -d 'Convert a time'
complete -c horavia -l plan -d 'Plan a meeting'
complete -c horavia -l clocks -d 'Show the pinned clocks'
complete -c horavia -l from -x -a '(__horavia_cities)' -d 'The city whose time it is'
complete -c horavia -l to -x -a '(__horavia_cities)' -d 'A city to convert to or plan with'
complete -c horavia -l all -d 'Convert to every city'
complete -c horavia -l date -x -a "$days" -d 'The day at the --from city'
complete -c horavia -l hours -x -a '9-17 8-18 8:30-17:30' -d 'Working hours'
complete -c horavia -l at -x -a 'noon midnight' -d "The meeting's start"
complete -c horavia -l for -x -a '30m 1h 1h30m 2h' -d "The meeting's length"
complete -c horavia -l ics -r -F -d 'Write the meeting as an iCalendar file'
complete -c horavia -l json -d 'Print the answer as JSON'
complete -c horavia -l 12 -d '12-hour times'
complete -c horavia -l 24 -d '24-hour times'
complete -c horavia -l exact-dst -d 'Daylight saving from the time-zone database'
complete -c horavia -l fixed-dst -d 'The fixed daylight-saving window'
complete -c horavia -l data -x -a '(__fish_complete_directories)' -d 'Read the data files from DIR'
