<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>clock_panel</name>
    <message>
        <source>------ &amp;Here -------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>----- &amp;There -------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time at your &apos;home base&apos; city. &lt;Ctrl&gt; H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time at another city. &lt;Ctrl&gt; T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12pm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3pm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6pm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click me to set Here clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click me to set There clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to change. &lt;Ctrl&gt; M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Daylight Savings Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 pm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 pm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 pm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0900</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1800</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>date_controls</name>
    <message>
        <source>Time diff. can change according to date, due to Daylight Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::about_form</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V  e  r  s  i  o  n   %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 The Horavia developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cities: GeoNames, CC BY 4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::add_city_form</name>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position on Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No country chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No zone chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::city_commands</name>
    <message>
        <source>&amp;Add City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home &amp;Base</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::city_find_field</name>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a city&apos;s name to fill in the fields below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a city by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two letters or more list the cities of the world that match; the arrow keys and Enter choose one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cities found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a city by name: %1, %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a city by name: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::help_viewer</name>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horavia Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::main_form</name>
    <message>
        <source>Here hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map, locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map, locked, current city: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map, current city: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to lock/unlock. Right click to add, edit or delete cities. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close down Horavia. &lt;Ctrl&gt; C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select by moving cursor over map, or using arrow keys.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::plan_city_list</name>
    <message>
        <source>Cities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The home city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The There city</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::plan_form</name>
    <message>
        <source>Plan a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working hours from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working hours to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waking, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the chosen hour as a line of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cit&amp;ies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working, Monday to Friday, &amp;from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of working hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of waking hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of night hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::plan_grid</name>
    <message>
        <source>%1a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, daylight saving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::qt_message_service</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::up_down</name>
    <message>
        <source>Hold down, to change quickly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>horavia::window_menus</name>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact &amp;Daylight Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight saving from the system&apos;s time-zone database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day and &amp;Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show where the sun is down at the time the clocks show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the There city where it is while the pointer moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hours of the day side by side at the Here and There cities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open Help file)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>search_controls</name>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type some characters, to search all city info. &lt;Ctrl&gt; S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for next occurrence. &lt;Ctrl&gt; N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more matches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
