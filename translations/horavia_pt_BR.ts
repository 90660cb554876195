<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>clock_panel</name>
    <message>
        <source>------ &amp;Here -------</source>
        <translation>------ &amp;Aqui -------</translation>
    </message>
    <message>
        <source>----- &amp;There -------</source>
        <translation>-------- &amp;Lá --------</translation>
    </message>
    <message>
        <source>Time at your &apos;home base&apos; city. &lt;Ctrl&gt; H</source>
        <translation>Hora na sua cidade de origem. &lt;Ctrl&gt; H</translation>
    </message>
    <message>
        <source>Time at another city. &lt;Ctrl&gt; T</source>
        <translation>Hora em outra cidade. &lt;Ctrl&gt; T</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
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
        <translation>Clique para acertar o relógio Aqui</translation>
    </message>
    <message>
        <source>Click me to set There clock</source>
        <translation>Clique para acertar o relógio Lá</translation>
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
        <translation>Clique para mudar. &lt;Ctrl&gt; M</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>* Daylight Savings Time</source>
        <translation>* Horário de verão</translation>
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
        <translation>Formato de 24 horas</translation>
    </message>
</context>
<context>
    <name>date_controls</name>
    <message>
        <source>Time diff. can change according to date, due to Daylight Saving</source>
        <translation>A diferença de horário pode mudar conforme a data, por causa do horário de verão</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <source>V  e  r  s  i  o  n   %1</source>
        <translation>V  e  r  s  ã  o   %1</translation>
    </message>
    <message>
        <source>© 2026 The Horavia developers</source>
        <translation>© 2026 Os desenvolvedores do Horavia</translation>
    </message>
    <message>
        <source>Cities: GeoNames, CC BY 4.0</source>
        <translation>Cidades: GeoNames, CC BY 4.0</translation>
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
        <translation>País</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Position on Map</source>
        <translation>Posição no mapa</translation>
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
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>City name</source>
        <translation>Nome da cidade</translation>
    </message>
    <message>
        <source>No country chosen</source>
        <translation>Nenhum país escolhido</translation>
    </message>
    <message>
        <source>No zone chosen</source>
        <translation>Nenhuma zona escolhida</translation>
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
        <translation>&amp;Adicionar cidade</translation>
    </message>
    <message>
        <source>&amp;Edit City</source>
        <translation>&amp;Editar cidade</translation>
    </message>
    <message>
        <source>&amp;Delete City</source>
        <translation>E&amp;xcluir cidade</translation>
    </message>
    <message>
        <source>Home &amp;Base</source>
        <translation>Cidade de &amp;origem</translation>
    </message>
</context>
<context>
    <name>horavia::city_find_field</name>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to fill in the fields below</source>
        <translation>Digite o nome de uma cidade para preencher os campos abaixo</translation>
    </message>
    <message>
        <source>Find a city by name</source>
        <translation>Localizar uma cidade pelo nome</translation>
    </message>
    <message>
        <source>Two letters or more list the cities of the world that match; the arrow keys and Enter choose one</source>
        <translation>Com duas letras ou mais aparecem as cidades do mundo que combinam; as setas e Enter escolhem uma</translation>
    </message>
    <message>
        <source>Cities found</source>
        <translation>Cidades encontradas</translation>
    </message>
    <message>
        <source>Find a city by name: %1, %2 of %3</source>
        <translation>Localizar uma cidade pelo nome: %1, %2 de %3</translation>
    </message>
    <message>
        <source>Find a city by name: %1</source>
        <translation>Localizar uma cidade pelo nome: %1</translation>
    </message>
</context>
<context>
    <name>horavia::help_viewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Horavia Help</source>
        <translation>Ajuda do Horavia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>horavia::main_form</name>
    <message>
        <source>Here hours</source>
        <translation>Horas Aqui</translation>
    </message>
    <message>
        <source>Here minutes</source>
        <translation>Minutos Aqui</translation>
    </message>
    <message>
        <source>There hours</source>
        <translation>Horas Lá</translation>
    </message>
    <message>
        <source>There minutes</source>
        <translation>Minutos Lá</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Aqui</translation>
    </message>
    <message>
        <source>There</source>
        <translation>Lá</translation>
    </message>
    <message>
        <source>Here clock</source>
        <translation>Relógio Aqui</translation>
    </message>
    <message>
        <source>There clock</source>
        <translation>Relógio Lá</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Map, locked</source>
        <translation>Mapa, travado</translation>
    </message>
    <message>
        <source>Map, locked, current city: %1</source>
        <translation>Mapa, travado, cidade atual: %1</translation>
    </message>
    <message>
        <source>Map, current city: %1</source>
        <translation>Mapa, cidade atual: %1</translation>
    </message>
    <message>
        <source>Click to lock/unlock. Right click to add, edit or delete cities. </source>
        <translation>Clique para travar/destravar. Clique direito para adicionar, editar ou excluir cidades. </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close down Horavia. &lt;Ctrl&gt; C</source>
        <translation>Fechar o Horavia. &lt;Ctrl&gt; C</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Select by moving cursor over map, or using arrow keys.</source>
        <translation>Escolha movendo o ponteiro sobre o mapa ou com as setas.</translation>
    </message>
</context>
<context>
    <name>horavia::plan_city_list</name>
    <message>
        <source>Cities</source>
        <translation>Cidades</translation>
    </message>
    <message>
        <source>The home city</source>
        <translation>A cidade de origem</translation>
    </message>
    <message>
        <source>The There city</source>
        <translation>A cidade Lá</translation>
    </message>
</context>
<context>
    <name>horavia::plan_form</name>
    <message>
        <source>Plan a Meeting</source>
        <translation>Planejar uma reunião</translation>
    </message>
    <message>
        <source>Working hours from</source>
        <translation>Expediente das</translation>
    </message>
    <message>
        <source>Working hours to</source>
        <translation>Expediente até</translation>
    </message>
    <message>
        <source>Waking, %1</source>
        <translation>Acordado, %1</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noite</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the chosen hour as a line of text</source>
        <translation>Copiar a hora escolhida como uma linha de texto</translation>
    </message>
    <message>
        <source>Cit&amp;ies</source>
        <translation>C&amp;idades</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Cidades</translation>
    </message>
    <message>
        <source>Working, Monday to Friday, &amp;from</source>
        <translation>Trabalho, de segunda a sexta, &amp;das</translation>
    </message>
    <message>
        <source>Colour of working hours</source>
        <translation>Cor das horas de trabalho</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>à&amp;s</translation>
    </message>
    <message>
        <source>Colour of waking hours</source>
        <translation>Cor das horas acordado</translation>
    </message>
    <message>
        <source>Colour of night hours</source>
        <translation>Cor das horas de noite</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>F&amp;echar</translation>
    </message>
    <message>
        <source>Save to Cal&amp;endar...</source>
        <translation>Salvar na a&amp;genda…</translation>
    </message>
    <message>
        <source>Save the chosen hour as an event for a calendar program</source>
        <translation>Salvar a hora escolhida como um evento para um programa de agenda</translation>
    </message>
    <message>
        <source>Save to Calendar</source>
        <translation>Salvar na agenda</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Arquivos de agenda (*.ics)</translation>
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
        <translation>Horas do dia</translation>
    </message>
    <message>
        <source>, daylight saving</source>
        <translation>, horário de verão</translation>
    </message>
</context>
<context>
    <name>horavia::qt_message_service</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>horavia::single_instance</name>
    <message>
        <source>Horavia is already running; its window was brought to the front</source>
        <translation>O Horavia já está em execução; sua janela foi trazida para a frente</translation>
    </message>
    <message>
        <source>; this start opens a window of its own.</source>
        <translation>; esta execução abre uma janela própria.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1)</source>
        <translation>pertence a outro usuário (uid %1)</translation>
    </message>
    <message>
        <source>its program (process %1) cannot be looked at</source>
        <translation>não é possível examinar o seu programa (processo %1)</translation>
    </message>
    <message>
        <source>it is held by %1 (process %2), not by Horavia</source>
        <translation>está com %1 (processo %2), não com o Horavia</translation>
    </message>
    <message>
        <source>The session bus did not answer within %1</source>
        <translation>O barramento de sessão não respondeu em %1</translation>
    </message>
    <message>
        <source>The session bus refused the name %1 (%2)</source>
        <translation>O barramento de sessão recusou o nome %1 (%2)</translation>
    </message>
    <message>
        <source>The window that held %1 has just ended</source>
        <translation>A janela que detinha %1 acabou de ser fechada</translation>
    </message>
    <message>
        <source>The holder of %1 cannot be identified on the session bus</source>
        <translation>Não é possível identificar no barramento de sessão quem detém %1</translation>
    </message>
    <message>
        <source>The name %1 on the session bus is taken, but %2</source>
        <translation>O nome %1 no barramento de sessão está em uso, mas %2</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not answer within %1</source>
        <translation>O Horavia já está em execução com estes arquivos, mas não respondeu em %1</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not come forward (%1)</source>
        <translation>O Horavia já está em execução com estes arquivos, mas não veio para a frente (%1)</translation>
    </message>
    <message>
        <source>Horavia is already running; its window could not be brought to the front without an activation token from the desktop</source>
        <translation>O Horavia já está em execução; sua janela não pode ser trazida para a frente sem um token de ativação da área de trabalho</translation>
    </message>
</context>
<context>
    <name>horavia::up_down</name>
    <message>
        <source>Hold down, to change quickly</source>
        <translation>Mantenha pressionado para mudar rápido</translation>
    </message>
</context>
<context>
    <name>horavia::window_menus</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Dicas</translation>
    </message>
    <message>
        <source>Exact &amp;Daylight Saving</source>
        <translation>Horário de &amp;verão exato</translation>
    </message>
    <message>
        <source>Daylight saving from the system&apos;s time-zone database</source>
        <translation>Horário de verão pelo banco de fusos horários do sistema</translation>
    </message>
    <message>
        <source>Day and &amp;Night</source>
        <translation>Dia e &amp;noite</translation>
    </message>
    <message>
        <source>Show where the sun is down at the time the clocks show</source>
        <translation>Mostrar onde o sol já se pôs na hora dos relógios</translation>
    </message>
    <message>
        <source>&amp;Lock Map</source>
        <translation>&amp;Travar mapa</translation>
    </message>
    <message>
        <source>Keep the There city where it is while the pointer moves</source>
        <translation>Manter a cidade Lá enquanto o ponteiro se move</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;Planejar uma reunião…</translation>
    </message>
    <message>
        <source>The hours of the day side by side at the Here and There cities</source>
        <translation>As horas do dia lado a lado nas cidades Aqui e Lá</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Índice</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Unable to open Help file)</source>
        <translation>Não foi possível abrir o arquivo de ajuda</translation>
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
        <translation>Relógios mundiais</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Fuso</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Verão</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Pinned clocks</source>
        <translation>Relógios fixados</translation>
    </message>
    <message>
        <source>Delete unpins a clock, F2 renames it, Alt+Up and Alt+Down move it</source>
        <translation>Delete desafixa um relógio, F2 o renomeia, Alt+Cima e Alt+Baixo o movem</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to pin its clock</source>
        <translation>Nome de uma cidade para fixar</translation>
    </message>
    <message>
        <source>Find a city to pin</source>
        <translation>Localizar uma cidade para fixar</translation>
    </message>
    <message>
        <source>&amp;Unpin</source>
        <translation>&amp;Desafixar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Desc&amp;er</translation>
    </message>
    <message>
        <source>Zone unknown: </source>
        <translation>Fuso desconhecido: </translation>
    </message>
    <message>
        <source>No more clocks can be pinned.</source>
        <translation>Não é possível fixar mais relógios.</translation>
    </message>
</context>
<context>
    <name>horavia::world_clocks_link</name>
    <message>
        <source>&amp;World Clocks...</source>
        <translation>&amp;Relógios mundiais…</translation>
    </message>
    <message>
        <source>The pinned clocks at the time the Here clock shows</source>
        <translation>Os relógios fixados na hora que o relógio Aqui mostra</translation>
    </message>
    <message>
        <source>Clock &amp;Times on the Map</source>
        <translation>Horários no &amp;mapa</translation>
    </message>
    <message>
        <source>Each pinned clock&apos;s time beside its marker on the map</source>
        <translation>A hora de cada relógio fixado ao lado da sua marca no mapa</translation>
    </message>
    <message>
        <source>&amp;Clocks in the Panel</source>
        <translation>Relógios no pa&amp;inel</translation>
    </message>
    <message>
        <source>An icon in the desktop&apos;s panel whose tip lists the pinned clocks; a click shows or hides this window</source>
        <translation>Um ícone no painel da área de trabalho cuja dica lista os relógios fixados; um clique mostra ou oculta esta janela</translation>
    </message>
    <message>
        <source>Clocks in the Panel (this desktop has no panel for icons)</source>
        <translation>Relógios no painel (esta área de trabalho não tem painel para ícones)</translation>
    </message>
    <message>
        <source>The desktop offers no system tray</source>
        <translation>A área de trabalho não oferece bandeja do sistema</translation>
    </message>
    <message>
        <source>&amp;Pin to World Clocks</source>
        <translation>&amp;Fixar nos relógios mundiais</translation>
    </message>
    <message>
        <source>This city has no time zone of the database to pin; find it by name in the World Clocks window instead.</source>
        <translation>Esta cidade não tem um fuso horário do banco de dados para fixar; procure-a pelo nome na janela Relógios mundiais.</translation>
    </message>
    <message>
        <source>&amp;Quit Horavia</source>
        <translation>&amp;Sair do Horavia</translation>
    </message>
    <message>
        <source>&amp;Hide Horavia</source>
        <translation>&amp;Ocultar o Horavia</translation>
    </message>
    <message>
        <source>&amp;Show Horavia</source>
        <translation>&amp;Mostrar o Horavia</translation>
    </message>
</context>
<context>
    <name>search_controls</name>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>Type some characters, to search all city info. &lt;Ctrl&gt; S</source>
        <translation>Digite alguns caracteres para pesquisar em todos os dados das cidades. &lt;Ctrl&gt; S</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Pró&amp;xima</translation>
    </message>
    <message>
        <source>Search for next occurrence. &lt;Ctrl&gt; N</source>
        <translation>Pesquisar a próxima ocorrência. &lt;Ctrl&gt; N</translation>
    </message>
    <message>
        <source>No more matches</source>
        <translation>Não há mais resultados</translation>
    </message>
</context>
</TS>
