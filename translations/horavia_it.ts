<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>clock_panel</name>
    <message>
        <source>------ &amp;Here -------</source>
        <translation>------- &amp;Qui -------</translation>
    </message>
    <message>
        <source>----- &amp;There -------</source>
        <translation>-------- &amp;Là --------</translation>
    </message>
    <message>
        <source>Time at your &apos;home base&apos; city. &lt;Ctrl&gt; H</source>
        <translation>Ora nella tua città di casa. &lt;Ctrl&gt; H</translation>
    </message>
    <message>
        <source>Time at another city. &lt;Ctrl&gt; T</source>
        <translation>Ora in un&apos;altra città. &lt;Ctrl&gt; T</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>6am</source>
        <translation>6:00</translation>
    </message>
    <message>
        <source>9am</source>
        <translation>9:00</translation>
    </message>
    <message>
        <source>12pm</source>
        <translation>12:00</translation>
    </message>
    <message>
        <source>3pm</source>
        <translation>15:00</translation>
    </message>
    <message>
        <source>6pm</source>
        <translation>18:00</translation>
    </message>
    <message>
        <source>Click me to set Here clock</source>
        <translation>Fai clic per regolare l&apos;orologio Qui</translation>
    </message>
    <message>
        <source>Click me to set There clock</source>
        <translation>Fai clic per regolare l&apos;orologio Là</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Click to change. &lt;Ctrl&gt; M</source>
        <translation>Fai clic per cambiare. &lt;Ctrl&gt; M</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>* Daylight Savings Time</source>
        <translation>* Ora legale</translation>
    </message>
    <message>
        <source>6 am</source>
        <translation>6:00</translation>
    </message>
    <message>
        <source>9 am</source>
        <translation>9:00</translation>
    </message>
    <message>
        <source>12 pm</source>
        <translation>12:00</translation>
    </message>
    <message>
        <source>3 pm</source>
        <translation>15:00</translation>
    </message>
    <message>
        <source>6 pm</source>
        <translation>18:00</translation>
    </message>
    <message>
        <source>0600</source>
        <translation>06:00</translation>
    </message>
    <message>
        <source>0900</source>
        <translation>09:00</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>12:00</translation>
    </message>
    <message>
        <source>1500</source>
        <translation>15:00</translation>
    </message>
    <message>
        <source>1800</source>
        <translation>18:00</translation>
    </message>
    <message>
        <source>a&amp;m</source>
        <translation>a&amp;m</translation>
    </message>
    <message>
        <source>p&amp;m</source>
        <translation>p&amp;m</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>h</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>Formato 24 ore</translation>
    </message>
</context>
<context>
    <name>date_controls</name>
    <message>
        <source>Time diff. can change according to date, due to Daylight Saving</source>
        <translation>La differenza di orario può cambiare con la data, a causa dell&apos;ora legale</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>horavia::about_form</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>V  e  r  s  i  o  n   %1</source>
        <translation>V  e  r  s  i  o  n  e   %1</translation>
    </message>
    <message>
        <source>© 2026 The Horavia developers</source>
        <translation>© 2026 Gli sviluppatori di Horavia</translation>
    </message>
    <message>
        <source>Cities: GeoNames, CC BY 4.0</source>
        <translation>Città: GeoNames, CC BY 4.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>horavia::add_city_form</name>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Position on Map</source>
        <translation>Sulla mappa</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>City name</source>
        <translation>Nome della città</translation>
    </message>
    <message>
        <source>No country chosen</source>
        <translation>Nessun paese scelto</translation>
    </message>
    <message>
        <source>No zone chosen</source>
        <translation>Nessuna zona scelta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>horavia::city_commands</name>
    <message>
        <source>&amp;Add City</source>
        <translation>&amp;Aggiungi città</translation>
    </message>
    <message>
        <source>&amp;Edit City</source>
        <translation>&amp;Modifica città</translation>
    </message>
    <message>
        <source>&amp;Delete City</source>
        <translation>&amp;Elimina città</translation>
    </message>
    <message>
        <source>Home &amp;Base</source>
        <translation>Città di &amp;casa</translation>
    </message>
</context>
<context>
    <name>horavia::city_find_field</name>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to fill in the fields below</source>
        <translation>Scrivi il nome di una città per compilare i campi sotto</translation>
    </message>
    <message>
        <source>Find a city by name</source>
        <translation>Trova una città per nome</translation>
    </message>
    <message>
        <source>Two letters or more list the cities of the world that match; the arrow keys and Enter choose one</source>
        <translation>Da due lettere in su compaiono le città del mondo corrispondenti; le frecce e Invio ne scelgono una</translation>
    </message>
    <message>
        <source>Cities found</source>
        <translation>Città trovate</translation>
    </message>
    <message>
        <source>Find a city by name: %1, %2 of %3</source>
        <translation>Trova una città per nome: %1, %2 di %3</translation>
    </message>
    <message>
        <source>Find a city by name: %1</source>
        <translation>Trova una città per nome: %1</translation>
    </message>
</context>
<context>
    <name>horavia::help_viewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Horavia Help</source>
        <translation>Guida di Horavia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>horavia::main_form</name>
    <message>
        <source>Here hours</source>
        <translation>Ore Qui</translation>
    </message>
    <message>
        <source>Here minutes</source>
        <translation>Minuti Qui</translation>
    </message>
    <message>
        <source>There hours</source>
        <translation>Ore Là</translation>
    </message>
    <message>
        <source>There minutes</source>
        <translation>Minuti Là</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>There</source>
        <translation>Là</translation>
    </message>
    <message>
        <source>Here clock</source>
        <translation>Orologio Qui</translation>
    </message>
    <message>
        <source>There clock</source>
        <translation>Orologio Là</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Map, locked</source>
        <translation>Mappa, bloccata</translation>
    </message>
    <message>
        <source>Map, locked, current city: %1</source>
        <translation>Mappa, bloccata, città attuale: %1</translation>
    </message>
    <message>
        <source>Map, current city: %1</source>
        <translation>Mappa, città attuale: %1</translation>
    </message>
    <message>
        <source>Click to lock/unlock. Right click to add, edit or delete cities. </source>
        <translation>Fai clic per bloccare/sbloccare. Clic destro per aggiungere, modificare o eliminare città. </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Chi&amp;udi</translation>
    </message>
    <message>
        <source>Close down Horavia. &lt;Ctrl&gt; C</source>
        <translation>Chiudi Horavia. &lt;Ctrl&gt; C</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Select by moving cursor over map, or using arrow keys.</source>
        <translation>Scegli muovendo il puntatore sulla mappa o con le frecce.</translation>
    </message>
</context>
<context>
    <name>horavia::plan_city_list</name>
    <message>
        <source>Cities</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>The home city</source>
        <translation>La città di casa</translation>
    </message>
    <message>
        <source>The There city</source>
        <translation>La città Là</translation>
    </message>
</context>
<context>
    <name>horavia::plan_form</name>
    <message>
        <source>Plan a Meeting</source>
        <translation>Pianifica una riunione</translation>
    </message>
    <message>
        <source>Working hours from</source>
        <translation>Orario di lavoro dalle</translation>
    </message>
    <message>
        <source>Working hours to</source>
        <translation>Orario di lavoro alle</translation>
    </message>
    <message>
        <source>Waking, %1</source>
        <translation>Sveglia, %1</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the chosen hour as a line of text</source>
        <translation>Copia l&apos;ora scelta come riga di testo</translation>
    </message>
    <message>
        <source>Cit&amp;ies</source>
        <translation>C&amp;ittà</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Working, Monday to Friday, &amp;from</source>
        <translation>Lavoro, dal lunedì al venerdì, &amp;dalle</translation>
    </message>
    <message>
        <source>Colour of working hours</source>
        <translation>Colore delle ore di lavoro</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>a&amp;lle</translation>
    </message>
    <message>
        <source>Colour of waking hours</source>
        <translation>Colore delle ore di veglia</translation>
    </message>
    <message>
        <source>Colour of night hours</source>
        <translation>Colore delle ore notturne</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Save to Cal&amp;endar...</source>
        <translation>Salva nel cal&amp;endario…</translation>
    </message>
    <message>
        <source>Save the chosen hour as an event for a calendar program</source>
        <translation>Salva l&apos;ora scelta come evento per un programma di calendario</translation>
    </message>
    <message>
        <source>Save to Calendar</source>
        <translation>Salva nel calendario</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>File di calendario (*.ics)</translation>
    </message>
</context>
<context>
    <name>horavia::plan_grid</name>
    <message>
        <source>%1a</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Hours of the day</source>
        <translation>Ore del giorno</translation>
    </message>
    <message>
        <source>, daylight saving</source>
        <translation>, ora legale</translation>
    </message>
</context>
<context>
    <name>horavia::qt_message_service</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
</context>
<context>
    <name>horavia::single_instance</name>
    <message>
        <source>Horavia is already running; its window was brought to the front</source>
        <translation>Horavia è già in esecuzione; la sua finestra è stata portata in primo piano</translation>
    </message>
    <message>
        <source>; this start opens a window of its own.</source>
        <translation>; questo avvio apre una finestra propria.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1)</source>
        <translation>appartiene a un altro utente (uid %1)</translation>
    </message>
    <message>
        <source>its program (process %1) cannot be looked at</source>
        <translation>il suo programma (processo %1) non può essere esaminato</translation>
    </message>
    <message>
        <source>it is held by %1 (process %2), not by Horavia</source>
        <translation>lo detiene %1 (processo %2), non Horavia</translation>
    </message>
    <message>
        <source>The session bus did not answer within %1</source>
        <translation>Il bus di sessione non ha risposto entro %1</translation>
    </message>
    <message>
        <source>The session bus refused the name %1 (%2)</source>
        <translation>Il bus di sessione ha rifiutato il nome %1 (%2)</translation>
    </message>
    <message>
        <source>The window that held %1 has just ended</source>
        <translation>La finestra che deteneva %1 si è appena chiusa</translation>
    </message>
    <message>
        <source>The holder of %1 cannot be identified on the session bus</source>
        <translation>Impossibile identificare sul bus di sessione chi detiene %1</translation>
    </message>
    <message>
        <source>The name %1 on the session bus is taken, but %2</source>
        <translation>Il nome %1 sul bus di sessione è occupato, ma %2</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not answer within %1</source>
        <translation>Horavia è già in esecuzione su questi file ma non ha risposto entro %1</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not come forward (%1)</source>
        <translation>Horavia è già in esecuzione su questi file ma non è passato in primo piano (%1)</translation>
    </message>
    <message>
        <source>Horavia is already running; its window could not be brought to the front without an activation token from the desktop</source>
        <translation>Horavia è già in esecuzione; la sua finestra non può essere portata in primo piano senza un token di attivazione del desktop</translation>
    </message>
</context>
<context>
    <name>horavia::up_down</name>
    <message>
        <source>Hold down, to change quickly</source>
        <translation>Tieni premuto per cambiare rapidamente</translation>
    </message>
</context>
<context>
    <name>horavia::window_menus</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Suggerimenti</translation>
    </message>
    <message>
        <source>Exact &amp;Daylight Saving</source>
        <translation>Ora &amp;legale esatta</translation>
    </message>
    <message>
        <source>Daylight saving from the system&apos;s time-zone database</source>
        <translation>L&apos;ora legale dal database dei fusi orari del sistema</translation>
    </message>
    <message>
        <source>Day and &amp;Night</source>
        <translation>Giorno e &amp;notte</translation>
    </message>
    <message>
        <source>Show where the sun is down at the time the clocks show</source>
        <translation>Mostra dove il sole è tramontato all&apos;ora degli orologi</translation>
    </message>
    <message>
        <source>&amp;Lock Map</source>
        <translation>&amp;Blocca mappa</translation>
    </message>
    <message>
        <source>Keep the There city where it is while the pointer moves</source>
        <translation>Tieni ferma la città Là mentre il puntatore si muove</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;Pianifica una riunione…</translation>
    </message>
    <message>
        <source>The hours of the day side by side at the Here and There cities</source>
        <translation>Le ore del giorno affiancate nelle città Qui e Là</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Unable to open Help file)</source>
        <translation>Impossibile aprire il file della guida</translation>
    </message>
</context>
<context>
    <name>horavia::world_clocks_form</name>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Orologi del mondo</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Scarto</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Fuso</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Legale</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Pinned clocks</source>
        <translation>Orologi appuntati</translation>
    </message>
    <message>
        <source>Delete unpins a clock, F2 renames it, Alt+Up and Alt+Down move it</source>
        <translation>Canc stacca un orologio, F2 lo rinomina, Alt+Su e Alt+Giù lo spostano</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to pin its clock</source>
        <translation>Nome di una città da appuntare</translation>
    </message>
    <message>
        <source>Find a city to pin</source>
        <translation>Trova una città da appuntare</translation>
    </message>
    <message>
        <source>&amp;Unpin</source>
        <translation>&amp;Stacca</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Sp&amp;osta su</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Spos&amp;ta giù</translation>
    </message>
    <message>
        <source>Zone unknown: </source>
        <translation>Fuso sconosciuto: </translation>
    </message>
    <message>
        <source>No more clocks can be pinned.</source>
        <translation>Non si possono appuntare altri orologi.</translation>
    </message>
</context>
<context>
    <name>horavia::world_clocks_link</name>
    <message>
        <source>&amp;World Clocks...</source>
        <translation>&amp;Orologi del mondo…</translation>
    </message>
    <message>
        <source>The pinned clocks at the time the Here clock shows</source>
        <translation>Gli orologi appuntati all&apos;ora che mostra l&apos;orologio Qui</translation>
    </message>
    <message>
        <source>Clock &amp;Times on the Map</source>
        <translation>Orari sulla &amp;mappa</translation>
    </message>
    <message>
        <source>Each pinned clock&apos;s time beside its marker on the map</source>
        <translation>L&apos;ora di ogni orologio appuntato accanto al suo segno sulla mappa</translation>
    </message>
    <message>
        <source>&amp;Clocks in the Panel</source>
        <translation>Orologi nel pann&amp;ello</translation>
    </message>
    <message>
        <source>An icon in the desktop&apos;s panel whose tip lists the pinned clocks; a click shows or hides this window</source>
        <translation>Un&apos;icona nel pannello del desktop il cui suggerimento elenca gli orologi appuntati; un clic mostra o nasconde questa finestra</translation>
    </message>
    <message>
        <source>Clocks in the Panel (this desktop has no panel for icons)</source>
        <translation>Orologi nel pannello (questo desktop non ha un pannello per le icone)</translation>
    </message>
    <message>
        <source>The desktop offers no system tray</source>
        <translation>Il desktop non offre un&apos;area di notifica</translation>
    </message>
    <message>
        <source>&amp;Pin to World Clocks</source>
        <translation>A&amp;ppunta agli orologi del mondo</translation>
    </message>
    <message>
        <source>This city has no time zone of the database to pin; find it by name in the World Clocks window instead.</source>
        <translation>Questa città non ha un fuso orario della banca dati da appuntare; cercala per nome nella finestra Orologi del mondo.</translation>
    </message>
    <message>
        <source>&amp;Quit Horavia</source>
        <translation>&amp;Esci da Horavia</translation>
    </message>
    <message>
        <source>&amp;Hide Horavia</source>
        <translation>&amp;Nascondi Horavia</translation>
    </message>
    <message>
        <source>&amp;Show Horavia</source>
        <translation>&amp;Mostra Horavia</translation>
    </message>
</context>
<context>
    <name>search_controls</name>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Type some characters, to search all city info. &lt;Ctrl&gt; S</source>
        <translation>Scrivi alcuni caratteri per cercare in tutti i dati delle città. &lt;Ctrl&gt; S</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Succ.</translation>
    </message>
    <message>
        <source>Search for next occurrence. &lt;Ctrl&gt; N</source>
        <translation>Cerca la prossima occorrenza. &lt;Ctrl&gt; N</translation>
    </message>
    <message>
        <source>No more matches</source>
        <translation>Nessun altro risultato</translation>
    </message>
</context>
</TS>
