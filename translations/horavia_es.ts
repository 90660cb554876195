<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>clock_panel</name>
    <message>
        <source>------ &amp;Here -------</source>
        <translation>------ &amp;Aquí -------</translation>
    </message>
    <message>
        <source>----- &amp;There -------</source>
        <translation>------ &amp;Allí -------</translation>
    </message>
    <message>
        <source>Time at your &apos;home base&apos; city. &lt;Ctrl&gt; H</source>
        <translation>Hora en su ciudad de origen. &lt;Ctrl&gt; H</translation>
    </message>
    <message>
        <source>Time at another city. &lt;Ctrl&gt; T</source>
        <translation>Hora en otra ciudad. &lt;Ctrl&gt; T</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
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
        <translation>Pulse para ajustar el reloj Aquí</translation>
    </message>
    <message>
        <source>Click me to set There clock</source>
        <translation>Pulse para ajustar el reloj Allí</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Click to change. &lt;Ctrl&gt; M</source>
        <translation>Pulse para cambiar. &lt;Ctrl&gt; M</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>* Daylight Savings Time</source>
        <translation>* Horario de verano</translation>
    </message>
    <message>
        <source>6 am</source>
        <translation>6 a. m.</translation>
    </message>
    <message>
        <source>9 am</source>
        <translation>9 a. m.</translation>
    </message>
    <message>
        <source>12 pm</source>
        <translation>12 p. m.</translation>
    </message>
    <message>
        <source>3 pm</source>
        <translation>3 p. m.</translation>
    </message>
    <message>
        <source>6 pm</source>
        <translation>6 p. m.</translation>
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
        <translation>Formato de 24 horas</translation>
    </message>
</context>
<context>
    <name>date_controls</name>
    <message>
        <source>Time diff. can change according to date, due to Daylight Saving</source>
        <translation>La diferencia horaria puede cambiar según la fecha por el horario de verano</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>V  e  r  s  i  o  n   %1</source>
        <translation>V  e  r  s  i  ó  n   %1</translation>
    </message>
    <message>
        <source>© 2026 The Horavia developers</source>
        <translation>© 2026 Los desarrolladores de Horavia</translation>
    </message>
    <message>
        <source>Cities: GeoNames, CC BY 4.0</source>
        <translation>Ciudades: GeoNames, CC BY 4.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>horavia::add_city_form</name>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Position on Map</source>
        <translation>En el mapa</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>City name</source>
        <translation>Nombre de la ciudad</translation>
    </message>
    <message>
        <source>No country chosen</source>
        <translation>Ningún país elegido</translation>
    </message>
    <message>
        <source>No zone chosen</source>
        <translation>Ninguna zona elegida</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>horavia::city_commands</name>
    <message>
        <source>&amp;Add City</source>
        <translation>&amp;Añadir ciudad</translation>
    </message>
    <message>
        <source>&amp;Edit City</source>
        <translation>&amp;Editar ciudad</translation>
    </message>
    <message>
        <source>&amp;Delete City</source>
        <translation>E&amp;liminar ciudad</translation>
    </message>
    <message>
        <source>Home &amp;Base</source>
        <translation>Ciudad de &amp;origen</translation>
    </message>
</context>
<context>
    <name>horavia::city_find_field</name>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to fill in the fields below</source>
        <translation>Escriba el nombre de una ciudad para rellenar los campos</translation>
    </message>
    <message>
        <source>Find a city by name</source>
        <translation>Buscar una ciudad por su nombre</translation>
    </message>
    <message>
        <source>Two letters or more list the cities of the world that match; the arrow keys and Enter choose one</source>
        <translation>Con dos letras o más se muestran las ciudades del mundo que coinciden; las flechas e Intro eligen una</translation>
    </message>
    <message>
        <source>Cities found</source>
        <translation>Ciudades encontradas</translation>
    </message>
    <message>
        <source>Find a city by name: %1, %2 of %3</source>
        <translation>Buscar una ciudad por su nombre: %1, %2 de %3</translation>
    </message>
    <message>
        <source>Find a city by name: %1</source>
        <translation>Buscar una ciudad por su nombre: %1</translation>
    </message>
</context>
<context>
    <name>horavia::help_viewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Horavia Help</source>
        <translation>Ayuda de Horavia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>horavia::main_form</name>
    <message>
        <source>Here hours</source>
        <translation>Horas Aquí</translation>
    </message>
    <message>
        <source>Here minutes</source>
        <translation>Minutos Aquí</translation>
    </message>
    <message>
        <source>There hours</source>
        <translation>Horas Allí</translation>
    </message>
    <message>
        <source>There minutes</source>
        <translation>Minutos Allí</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Aquí</translation>
    </message>
    <message>
        <source>There</source>
        <translation>Allí</translation>
    </message>
    <message>
        <source>Here clock</source>
        <translation>Reloj Aquí</translation>
    </message>
    <message>
        <source>There clock</source>
        <translation>Reloj Allí</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Map, locked</source>
        <translation>Mapa, bloqueado</translation>
    </message>
    <message>
        <source>Map, locked, current city: %1</source>
        <translation>Mapa, bloqueado, ciudad actual: %1</translation>
    </message>
    <message>
        <source>Map, current city: %1</source>
        <translation>Mapa, ciudad actual: %1</translation>
    </message>
    <message>
        <source>Click to lock/unlock. Right click to add, edit or delete cities. </source>
        <translation>Pulse para bloquear/desbloquear. Clic derecho para añadir, editar o eliminar ciudades. </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close down Horavia. &lt;Ctrl&gt; C</source>
        <translation>Cerrar Horavia. &lt;Ctrl&gt; C</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Select by moving cursor over map, or using arrow keys.</source>
        <translation>Elija moviendo el puntero sobre el mapa o con las flechas.</translation>
    </message>
</context>
<context>
    <name>horavia::plan_city_list</name>
    <message>
        <source>Cities</source>
        <translation>Ciudades</translation>
    </message>
    <message>
        <source>The home city</source>
        <translation>La ciudad de origen</translation>
    </message>
    <message>
        <source>The There city</source>
        <translation>La ciudad Allí</translation>
    </message>
</context>
<context>
    <name>horavia::plan_form</name>
    <message>
        <source>Plan a Meeting</source>
        <translation>Planificar una reunión</translation>
    </message>
    <message>
        <source>Working hours from</source>
        <translation>Horario laboral desde</translation>
    </message>
    <message>
        <source>Working hours to</source>
        <translation>Horario laboral hasta</translation>
    </message>
    <message>
        <source>Waking, %1</source>
        <translation>Despierto, %1</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the chosen hour as a line of text</source>
        <translation>Copiar la hora elegida como una línea de texto</translation>
    </message>
    <message>
        <source>Cit&amp;ies</source>
        <translation>C&amp;iudades</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Ciudades</translation>
    </message>
    <message>
        <source>Working, Monday to Friday, &amp;from</source>
        <translation>Trabajo, de lunes a viernes, &amp;de</translation>
    </message>
    <message>
        <source>Colour of working hours</source>
        <translation>Color de las horas de trabajo</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;a</translation>
    </message>
    <message>
        <source>Colour of waking hours</source>
        <translation>Color de las horas despierto</translation>
    </message>
    <message>
        <source>Colour of night hours</source>
        <translation>Color de las horas de noche</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Save to Cal&amp;endar...</source>
        <translation>Guardar en el ca&amp;lendario…</translation>
    </message>
    <message>
        <source>Save the chosen hour as an event for a calendar program</source>
        <translation>Guardar la hora elegida como un evento para un programa de calendario</translation>
    </message>
    <message>
        <source>Save to Calendar</source>
        <translation>Guardar en el calendario</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Archivos de calendario (*.ics)</translation>
    </message>
</context>
<context>
    <name>horavia::plan_grid</name>
    <message>
        <source>%1a</source>
        <translation>%1a</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1p</translation>
    </message>
    <message>
        <source>Hours of the day</source>
        <translation>Horas del día</translation>
    </message>
    <message>
        <source>, daylight saving</source>
        <translation>, horario de verano</translation>
    </message>
</context>
<context>
    <name>horavia::qt_message_service</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>horavia::single_instance</name>
    <message>
        <source>Horavia is already running; its window was brought to the front</source>
        <translation>Horavia ya se está ejecutando; su ventana se ha traído al frente</translation>
    </message>
    <message>
        <source>; this start opens a window of its own.</source>
        <translation>; este inicio abre una ventana propia.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1)</source>
        <translation>pertenece a otro usuario (uid %1)</translation>
    </message>
    <message>
        <source>its program (process %1) cannot be looked at</source>
        <translation>no se puede examinar su programa (proceso %1)</translation>
    </message>
    <message>
        <source>it is held by %1 (process %2), not by Horavia</source>
        <translation>lo tiene %1 (proceso %2), no Horavia</translation>
    </message>
    <message>
        <source>The session bus did not answer within %1</source>
        <translation>El bus de sesión no respondió en %1</translation>
    </message>
    <message>
        <source>The session bus refused the name %1 (%2)</source>
        <translation>El bus de sesión rechazó el nombre %1 (%2)</translation>
    </message>
    <message>
        <source>The window that held %1 has just ended</source>
        <translation>La ventana que tenía %1 acaba de cerrarse</translation>
    </message>
    <message>
        <source>The holder of %1 cannot be identified on the session bus</source>
        <translation>No se puede identificar en el bus de sesión quién tiene %1</translation>
    </message>
    <message>
        <source>The name %1 on the session bus is taken, but %2</source>
        <translation>El nombre %1 del bus de sesión está ocupado, pero %2</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not answer within %1</source>
        <translation>Horavia ya se está ejecutando con estos archivos, pero no respondió en %1</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not come forward (%1)</source>
        <translation>Horavia ya se está ejecutando con estos archivos, pero no pasó al primer plano (%1)</translation>
    </message>
    <message>
        <source>Horavia is already running; its window could not be brought to the front without an activation token from the desktop</source>
        <translation>Horavia ya se está ejecutando; su ventana no puede traerse al frente sin un token de activación del escritorio</translation>
    </message>
</context>
<context>
    <name>horavia::up_down</name>
    <message>
        <source>Hold down, to change quickly</source>
        <translation>Mantenga pulsado para cambiar rápido</translation>
    </message>
</context>
<context>
    <name>horavia::window_menus</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Sugerencias</translation>
    </message>
    <message>
        <source>Exact &amp;Daylight Saving</source>
        <translation>&amp;Horario de verano exacto</translation>
    </message>
    <message>
        <source>Daylight saving from the system&apos;s time-zone database</source>
        <translation>Horario de verano según la base de zonas horarias del sistema</translation>
    </message>
    <message>
        <source>Day and &amp;Night</source>
        <translation>Día y &amp;noche</translation>
    </message>
    <message>
        <source>Show where the sun is down at the time the clocks show</source>
        <translation>Mostrar dónde se ha puesto el sol a la hora de los relojes</translation>
    </message>
    <message>
        <source>&amp;Lock Map</source>
        <translation>&amp;Bloquear mapa</translation>
    </message>
    <message>
        <source>Keep the There city where it is while the pointer moves</source>
        <translation>Mantener la ciudad Allí mientras se mueve el puntero</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;Planificar una reunión…</translation>
    </message>
    <message>
        <source>The hours of the day side by side at the Here and There cities</source>
        <translation>Las horas del día lado a lado en las ciudades Aquí y Allí</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Índice</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Unable to open Help file)</source>
        <translation>No se puede abrir el archivo de ayuda</translation>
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
        <translation>Relojes mundiales</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desfase</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Verano</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Pinned clocks</source>
        <translation>Relojes fijados</translation>
    </message>
    <message>
        <source>Delete unpins a clock, F2 renames it, Alt+Up and Alt+Down move it</source>
        <translation>Supr quita un reloj, F2 le cambia el nombre, Alt+Arriba y Alt+Abajo lo mueven</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to pin its clock</source>
        <translation>Nombre de una ciudad para fijar</translation>
    </message>
    <message>
        <source>Find a city to pin</source>
        <translation>Buscar una ciudad para fijar</translation>
    </message>
    <message>
        <source>&amp;Unpin</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Zone unknown: </source>
        <translation>Zona desconocida: </translation>
    </message>
    <message>
        <source>No more clocks can be pinned.</source>
        <translation>No se pueden fijar más relojes.</translation>
    </message>
</context>
<context>
    <name>horavia::world_clocks_link</name>
    <message>
        <source>&amp;World Clocks...</source>
        <translation>&amp;Relojes mundiales…</translation>
    </message>
    <message>
        <source>The pinned clocks at the time the Here clock shows</source>
        <translation>Los relojes fijados a la hora que muestra el reloj Aquí</translation>
    </message>
    <message>
        <source>Clock &amp;Times on the Map</source>
        <translation>Horas en el &amp;mapa</translation>
    </message>
    <message>
        <source>Each pinned clock&apos;s time beside its marker on the map</source>
        <translation>La hora de cada reloj fijado junto a su marca en el mapa</translation>
    </message>
    <message>
        <source>&amp;Clocks in the Panel</source>
        <translation>Relo&amp;jes en el panel</translation>
    </message>
    <message>
        <source>An icon in the desktop&apos;s panel whose tip lists the pinned clocks; a click shows or hides this window</source>
        <translation>Un icono en el panel del escritorio cuya sugerencia enumera los relojes fijados; un clic muestra u oculta esta ventana</translation>
    </message>
    <message>
        <source>Clocks in the Panel (this desktop has no panel for icons)</source>
        <translation>Relojes en el panel (este escritorio no tiene panel para iconos)</translation>
    </message>
    <message>
        <source>The desktop offers no system tray</source>
        <translation>El escritorio no ofrece bandeja del sistema</translation>
    </message>
    <message>
        <source>&amp;Pin to World Clocks</source>
        <translation>&amp;Fijar en relojes mundiales</translation>
    </message>
    <message>
        <source>This city has no time zone of the database to pin; find it by name in the World Clocks window instead.</source>
        <translation>Esta ciudad no tiene una zona horaria de la base de datos que fijar; búsquela por su nombre en la ventana Relojes mundiales.</translation>
    </message>
    <message>
        <source>&amp;Quit Horavia</source>
        <translation>&amp;Salir de Horavia</translation>
    </message>
    <message>
        <source>&amp;Hide Horavia</source>
        <translation>&amp;Ocultar Horavia</translation>
    </message>
    <message>
        <source>&amp;Show Horavia</source>
        <translation>&amp;Mostrar Horavia</translation>
    </message>
</context>
<context>
    <name>search_controls</name>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Type some characters, to search all city info. &lt;Ctrl&gt; S</source>
        <translation>Escriba unos caracteres para buscar en todos los datos de las ciudades. &lt;Ctrl&gt; S</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Sig&amp;uiente</translation>
    </message>
    <message>
        <source>Search for next occurrence. &lt;Ctrl&gt; N</source>
        <translation>Buscar la siguiente coincidencia. &lt;Ctrl&gt; N</translation>
    </message>
    <message>
        <source>No more matches</source>
        <translation>No hay más coincidencias</translation>
    </message>
</context>
</TS>
