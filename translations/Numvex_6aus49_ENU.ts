<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>numvex::TActionLine</name>
    <message>
        <source>Обновить рейтинг</source>
        <translation>Refresh ratings</translation>
    </message>
    <message>
        <source>Экспорт рейтинга в CSV-файл</source>
        <translation>Export ratings to a CSV file</translation>
    </message>
    <message>
        <source>Экспорт рейтинга в Microsoft Excel</source>
        <translation>Export ratings to Microsoft Excel</translation>
    </message>
    <message>
        <source>Ожидаемые значения совпадений</source>
        <translation>Expected match counts</translation>
    </message>
    <message>
        <source>Абсолютные значения эффективности</source>
        <translation>Absolute efficiency</translation>
    </message>
    <message>
        <source>Относительные значения эффективности</source>
        <translation>Relative efficiency</translation>
    </message>
    <message>
        <source>График совпадений ставок</source>
        <translation>Chart of stake matches</translation>
    </message>
    <message>
        <source>График профита ставок</source>
        <translation>Chart of stake profit</translation>
    </message>
    <message>
        <source>Количество совпадений</source>
        <translation>Match counts</translation>
    </message>
    <message>
        <source>Сделать ставку</source>
        <translation>Place a stake</translation>
    </message>
    <message>
        <source>Сделать случайную ставку</source>
        <translation>Place a random stake</translation>
    </message>
    <message>
        <source>Сделать ставки для выделенных комбинаций</source>
        <translation>Stake the selected combinations</translation>
    </message>
    <message>
        <source>Сделать ставки для всех комбинаций</source>
        <translation>Stake all combinations</translation>
    </message>
    <message>
        <source>Cистемная игра по списку системы</source>
        <translation>System play over the whole system</translation>
    </message>
    <message>
        <source>Cистемная игра по списку комбинаций</source>
        <translation>System play over the combination list</translation>
    </message>
    <message>
        <source>Проверить ставки</source>
        <translation>Check stakes</translation>
    </message>
    <message>
        <source>Удалить ставку</source>
        <translation>Delete stake</translation>
    </message>
    <message>
        <source>Удалить по условию</source>
        <translation>Delete by condition</translation>
    </message>
    <message>
        <source>Удалить все ставки</source>
        <translation>Delete all stakes</translation>
    </message>
    <message>
        <source>Суммарный профит по тиражам</source>
        <translation>Total profit by draw</translation>
    </message>
    <message>
        <source>Экспорт ставок в Microsoft Excel</source>
        <translation>Export stakes to Microsoft Excel</translation>
    </message>
    <message>
        <source>Журналы ставок</source>
        <translation>Stake logs</translation>
    </message>
    <message>
        <source>Прокручивать список при добавлении</source>
        <translation>Scroll the list when adding</translation>
    </message>
    <message>
        <source>Проверять ставки после каждой строки сценария</source>
        <translation>Check stakes after every scenario line</translation>
    </message>
    <message>
        <source>Удалить журналы ставок</source>
        <translation>Delete stake logs</translation>
    </message>
    <message>
        <source>Системная игра</source>
        <translation>System play</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Добавить из файла</source>
        <translation>Add from file</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Параметры proxy-сервера</source>
        <translation>Proxy server settings</translation>
    </message>
    <message>
        <source>Загрузка</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Оставить выделенные</source>
        <translation>Keep selected</translation>
    </message>
    <message>
        <source>Удалить выделенные</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>Описание статистики</source>
        <translation>Statistic description</translation>
    </message>
    <message>
        <source>Избранные статистики</source>
        <translation>Favourite statistics</translation>
    </message>
    <message>
        <source>Экспорт статистики в Microsoft Excel</source>
        <translation>Export statistics to Microsoft Excel</translation>
    </message>
    <message>
        <source>Использовать сравнение с полным набором комбинаций</source>
        <translation>Compare with the full set of combinations</translation>
    </message>
    <message>
        <source>График идеального распределения</source>
        <translation>Ideal distribution line</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Формулы шинковки</source>
        <translation>Shredding formulas</translation>
    </message>
    <message>
        <source>Экспорт в Microsoft Excel</source>
        <translation>Export to Microsoft Excel</translation>
    </message>
    <message>
        <source>Поиск обновлений</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Выделять каналы в карте тиражей</source>
        <translation>Colour channels in the draw card</translation>
    </message>
    <message>
        <source>Выделять последовательности в карте тиражей</source>
        <translation>Colour sequences in the draw card</translation>
    </message>
    <message>
        <source>Градиентная раскраска схемы</source>
        <translation>Gradient colours in the layout</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>По запросу (по умолчанию)</source>
        <translation>On request (default)</translation>
    </message>
    <message>
        <source>Автоматически</source>
        <translation>Automatically</translation>
    </message>
    <message>
        <source>Отключено</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Автоматическое обновление</source>
        <translation>Automatic update</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Сведения о тираже</source>
        <translation>Draw details</translation>
    </message>
    <message>
        <source>Импорт из CSV-файла</source>
        <translation>Import from a CSV file</translation>
    </message>
    <message>
        <source>Экспорт в CSV-файл</source>
        <translation>Export to a CSV file</translation>
    </message>
    <message>
        <source>Упорядочить MIN-&gt;MAX</source>
        <translation>Sort MIN-&gt;MAX</translation>
    </message>
    <message>
        <source>Генерировать</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Копировать в буфер</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Вставить из буфера</source>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <source>Выделить все</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Исключить тиражи</source>
        <translation>Exclude draws</translation>
    </message>
    <message>
        <source>Проверить по архиву тиражей</source>
        <translation>Check against the draw archive</translation>
    </message>
    <message>
        <source>Количество уникальных номеров</source>
        <translation>Count of distinct numbers</translation>
    </message>
    <message>
        <source>Сведения о комбинации</source>
        <translation>Combination details</translation>
    </message>
    <message>
        <source>Выделять каналы в списке тиражей</source>
        <translation>Colour channels in the draw list</translation>
    </message>
    <message>
        <source>Выделять каналы в списке комбинаций</source>
        <translation>Colour channels in the combination list</translation>
    </message>
    <message>
        <source>Вкладка &quot;Графики&quot;</source>
        <translation>Tab &quot;Graphs&quot;</translation>
    </message>
    <message>
        <source>Вкладка &quot;Карта&quot;</source>
        <translation>Tab &quot;Card&quot;</translation>
    </message>
    <message>
        <source>Вкладка &quot;Схема&quot;</source>
        <translation>Tab &quot;Layout&quot;</translation>
    </message>
    <message>
        <source>Вкладка &quot;Неделя&quot;</source>
        <translation>Tab &quot;Week&quot;</translation>
    </message>
    <message>
        <source>Вкладка &quot;Регуляры&quot;</source>
        <translation>Tab &quot;Regular bets&quot;</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Сайт лотереи</source>
        <translation>Lottery website</translation>
    </message>
    <message>
        <source>Сайт программы</source>
        <translation>Program website</translation>
    </message>
    <message>
        <source>Блог</source>
        <translation>Blog</translation>
    </message>
    <message>
        <source>Канал YouTube</source>
        <translation>YouTube channel</translation>
    </message>
    <message>
        <source>Группа ВКонтакте</source>
        <translation>VK group</translation>
    </message>
    <message>
        <source>Группа в Одноклассниках</source>
        <translation>Odnoklassniki group</translation>
    </message>
    <message>
        <source>Канал Telegram</source>
        <translation>Telegram channel</translation>
    </message>
    <message>
        <source>Сайт автора</source>
        <translation>Author&#x27;s website</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Пересчитать рейтинг по текущим данным</source>
        <translation>Recalculate the ratings from the current data</translation>
    </message>
    <message>
        <source>Сохранить рейтинг в CSV-файле</source>
        <translation>Save the ratings in a CSV file</translation>
    </message>
    <message>
        <source>Показывать расчетные значения количества совпадений</source>
        <translation>Show the expected match counts</translation>
    </message>
    <message>
        <source>Показывать абсолютные изменения эффективности ставок</source>
        <translation>Show the absolute changes of stake efficiency</translation>
    </message>
    <message>
        <source>Показывать относительные изменения эффективности ставок</source>
        <translation>Show the relative changes of stake efficiency</translation>
    </message>
    <message>
        <source>Совпадения ставок выделенных строк рейтинга по тиражам</source>
        <translation>Matches of the stakes of the selected rating rows by draw</translation>
    </message>
    <message>
        <source>Профит ставок выделенных строк рейтинга по тиражам</source>
        <translation>Profit of the stakes of the selected rating rows by draw</translation>
    </message>
    <message>
        <source>Распределение количества совпадений выделенных строк рейтинга</source>
        <translation>Distribution of the match counts of the selected rating rows</translation>
    </message>
    <message>
        <source>Сделать ставку вручную</source>
        <translation>Place a stake by hand</translation>
    </message>
    <message>
        <source>Сделать ставку на случайную комбинацию из списка комбинаций</source>
        <translation>Stake a random combination of the combination list</translation>
    </message>
    <message>
        <source>Сделать ставки для выделенных комбинаций списка комбинаций</source>
        <translation>Stake the selected combinations of the combination list</translation>
    </message>
    <message>
        <source>Сделать ставки для всех комбинаций списка комбинаций</source>
        <translation>Stake all combinations of the combination list</translation>
    </message>
    <message>
        <source>Системная игра по всем комбинациям выбранной системы (даже если их нет в списке комбинаций)</source>
        <translation>System play over every combination of the chosen system (also those not in the combination list)</translation>
    </message>
    <message>
        <source>Системная игра только по комбинациям, которые есть и в системе и в списке комбинаций</source>
        <translation>System play only over combinations that are both in the system and in the combination list</translation>
    </message>
    <message>
        <source>Проверить ставки по архиву тиражей</source>
        <translation>Check the stakes against the draw archive</translation>
    </message>
    <message>
        <source>Удалить выделенные ставки</source>
        <translation>Delete the selected stakes</translation>
    </message>
    <message>
        <source>Удалить ставки по количеству совпадений</source>
        <translation>Delete stakes by their match count</translation>
    </message>
    <message>
        <source>Удалить все ставки из файла ставок</source>
        <translation>Delete every stake of the stakes file</translation>
    </message>
    <message>
        <source>Суммарный профит ставок по тиражам</source>
        <translation>Total profit of the stakes by draw</translation>
    </message>
    <message>
        <source>Экспорт списка ставок в Microsoft Excel</source>
        <translation>Export the stake list to Microsoft Excel</translation>
    </message>
    <message>
        <source>Записывать проверенные ставки в журналы по количеству совпадений</source>
        <translation>Write checked stakes to logs by match count</translation>
    </message>
    <message>
        <source>Переходить к последней ставке после добавления ставок</source>
        <translation>Go to the last stake after adding stakes</translation>
    </message>
    <message>
        <source>Проверять ставки после каждого варианта фильтров каждой строки сценария</source>
        <translation>Check stakes after every filter variant of every scenario line</translation>
    </message>
    <message>
        <source>Удалить все файлы журналов ставок</source>
        <translation>Delete every stake log file</translation>
    </message>
    <message>
        <source>Включить или выключить список систем</source>
        <translation>Turn the list of systems on or off</translation>
    </message>
    <message>
        <source>Перечитать список систем, сохраненных на компьютере</source>
        <translation>Read the systems stored on this computer again</translation>
    </message>
    <message>
        <source>Сохранить систему из текстового файла (шесть номеров позиций в строке)</source>
        <translation>Store a system from a text file (six position numbers per line)</translation>
    </message>
    <message>
        <source>Удалить выделенные системы с компьютера</source>
        <translation>Delete the selected systems from this computer</translation>
    </message>
    <message>
        <source>Настройка доступа к сети Интернет через proxy-сервер</source>
        <translation>Internet access through a proxy server</translation>
    </message>
    <message>
        <source>Загрузка архива тиражей с сайта лотереи</source>
        <translation>Download the draw archive from the lottery&#x27;s website</translation>
    </message>
    <message>
        <source>Пересчитать статистику по выбранным параметрам</source>
        <translation>Recalculate the statistics with the chosen parameters</translation>
    </message>
    <message>
        <source>В списке комбинаций оставить комбинации с выделенными характеристиками</source>
        <translation>Keep the combinations with the selected values in the combination list</translation>
    </message>
    <message>
        <source>Из списка комбинаций удалить комбинации с выделенными характеристиками</source>
        <translation>Delete the combinations with the selected values from the combination list</translation>
    </message>
    <message>
        <source>Сведения о выбранном методе расчета статистики</source>
        <translation>About the chosen statistic</translation>
    </message>
    <message>
        <source>Настройка списка избранных видов статистики (фильтров)</source>
        <translation>The list of favourite statistics (filters)</translation>
    </message>
    <message>
        <source>Экспорт данных статистики в Microsoft Excel</source>
        <translation>Export the statistics to Microsoft Excel</translation>
    </message>
    <message>
        <source>Использовать режим сравнения статистики с распределением по полному набору комбинаций</source>
        <translation>Compare the statistics with their distribution over the full set of combinations</translation>
    </message>
    <message>
        <source>Пропорциональный график распределения значений по всем возможным комбинациям лотереи</source>
        <translation>Proportional distribution of the values over every possible combination of the lottery</translation>
    </message>
    <message>
        <source>Редактирование параметров системы</source>
        <translation>Edit the program settings</translation>
    </message>
    <message>
        <source>Редактирование формул для методов шинковки</source>
        <translation>Edit the formulas of the shredding methods</translation>
    </message>
    <message>
        <source>Экспорт списка тиражей в Microsoft Excel</source>
        <translation>Export the draw list to Microsoft Excel</translation>
    </message>
    <message>
        <source>Экспорт списка комбинаций в Microsoft Excel</source>
        <translation>Export the combination list to Microsoft Excel</translation>
    </message>
    <message>
        <source>Искать обновления программы через интернет</source>
        <translation>Look for program updates on the Internet</translation>
    </message>
    <message>
        <source>Выделять цветом каналы номеров в карте тиражей</source>
        <translation>Colour the number channels in the draw card</translation>
    </message>
    <message>
        <source>Выделять цветом последовательности номеров в карте тиражей</source>
        <translation>Colour the number sequences in the draw card</translation>
    </message>
    <message>
        <source>Градиентная раскраска схемы выпадения номеров</source>
        <translation>Gradient colours in the layout of drawn numbers</translation>
    </message>
    <message>
        <source>Завершить работу программы</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Загружать новые тиражи при запуске программы после подтверждения</source>
        <translation>Download new draws at start after confirmation</translation>
    </message>
    <message>
        <source>Загружать новые тиражи при запуске программы без запроса</source>
        <translation>Download new draws at start without asking</translation>
    </message>
    <message>
        <source>Не загружать новые тиражи при запуске программы</source>
        <translation>Do not download new draws at start</translation>
    </message>
    <message>
        <source>Автоматическое обновление программы при запуске</source>
        <translation>Update the program automatically at start</translation>
    </message>
    <message>
        <source>Добавить данные тиража вручную</source>
        <translation>Add a draw by hand</translation>
    </message>
    <message>
        <source>Изменить данные выделенного тиража</source>
        <translation>Edit the selected draw</translation>
    </message>
    <message>
        <source>Удалить выделенные тиражи из списка</source>
        <translation>Delete the selected draws from the list</translation>
    </message>
    <message>
        <source>Подробная информация о выделенном тираже</source>
        <translation>Details of the selected draw</translation>
    </message>
    <message>
        <source>Импорт списка тиражей из CSV-файла</source>
        <translation>Import draws from a CSV file</translation>
    </message>
    <message>
        <source>Экспорт списка тиражей в CSV-файл</source>
        <translation>Export the draw list to a CSV file</translation>
    </message>
    <message>
        <source>Упорядочить числа внутри тиража от меньшего к большему</source>
        <translation>Sort the numbers of each draw from the smallest to the largest</translation>
    </message>
    <message>
        <source>Перегенерировать список комбинаций</source>
        <translation>Generate the combination list anew</translation>
    </message>
    <message>
        <source>Загрузить список комбинаций из файла</source>
        <translation>Load a combination list from a file</translation>
    </message>
    <message>
        <source>Сохранить список комбинаций в файле</source>
        <translation>Save the combination list in a file</translation>
    </message>
    <message>
        <source>Копировать выделенные комбинации в буфер обмена</source>
        <translation>Copy the selected combinations to the clipboard</translation>
    </message>
    <message>
        <source>Вставить комбинации из буфера обмена</source>
        <translation>Paste combinations from the clipboard</translation>
    </message>
    <message>
        <source>Выделить все комбинации списка</source>
        <translation>Select every combination of the list</translation>
    </message>
    <message>
        <source>Отменить последнее действие</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>Удалить выделенные комбинации из списка</source>
        <translation>Delete the selected combinations from the list</translation>
    </message>
    <message>
        <source>Удалить N последних тиражей из списка комбинаций</source>
        <translation>Delete the last N draws from the combination list</translation>
    </message>
    <message>
        <source>Проверка комбинации по списку тиражей</source>
        <translation>Check the combination against the draw list</translation>
    </message>
    <message>
        <source>Подсчет количества уникальных номеров, которые содержатся в текущем списке комбинаций</source>
        <translation>Count the distinct numbers of the current combination list</translation>
    </message>
    <message>
        <source>Подробная информация о выделенной комбинации</source>
        <translation>Details of the selected combination</translation>
    </message>
    <message>
        <source>Выделять цветом каналы номеров в списке тиражей</source>
        <translation>Colour the number channels in the draw list</translation>
    </message>
    <message>
        <source>Выделять цветом каналы номеров в списке комбинаций</source>
        <translation>Colour the number channels in the combination list</translation>
    </message>
    <message>
        <source>Скрыть / показать вкладку &quot;Графики&quot;</source>
        <translation>Hide / show the tab &quot;Graphs&quot;</translation>
    </message>
    <message>
        <source>Скрыть / показать вкладку &quot;Карта&quot;</source>
        <translation>Hide / show the tab &quot;Card&quot;</translation>
    </message>
    <message>
        <source>Скрыть / показать вкладку &quot;Схема&quot;</source>
        <translation>Hide / show the tab &quot;Layout&quot;</translation>
    </message>
    <message>
        <source>Скрыть / показать вкладку &quot;Неделя&quot;</source>
        <translation>Hide / show the tab &quot;Week&quot;</translation>
    </message>
    <message>
        <source>Скрыть / показать вкладку &quot;Регуляры&quot;</source>
        <translation>Hide / show the tab &quot;Regular bets&quot;</translation>
    </message>
    <message>
        <source>Открыть файл встроенной справочной системы</source>
        <translation>Open the built-in help file</translation>
    </message>
    <message>
        <source>Открыть сайт лотереи в браузере</source>
        <translation>Open the lottery&#x27;s website in the browser</translation>
    </message>
    <message>
        <source>Открыть сайт программы в браузере</source>
        <translation>Open the program&#x27;s website in the browser</translation>
    </message>
    <message>
        <source>Открыть блог программы в браузере</source>
        <translation>Open the program&#x27;s blog in the browser</translation>
    </message>
    <message>
        <source>Открыть канал программы на YouTube</source>
        <translation>Open the program&#x27;s YouTube channel</translation>
    </message>
    <message>
        <source>Открыть группу программы во ВКонтакте</source>
        <translation>Open the program&#x27;s VK group</translation>
    </message>
    <message>
        <source>Открыть группу программы в Одноклассниках</source>
        <translation>Open the program&#x27;s Odnoklassniki group</translation>
    </message>
    <message>
        <source>Открыть канал программы в Telegram</source>
        <translation>Open the program&#x27;s Telegram channel</translation>
    </message>
    <message>
        <source>Открыть сайт автора программы в браузере</source>
        <translation>Open the author&#x27;s website in the browser</translation>
    </message>
    <message>
        <source>Сведения об авторе программы</source>
        <translation>About the author of the program</translation>
    </message>
    <message>
        <source>Сведения о программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Открыть файл сценария</source>
        <translation>Open a scenario file</translation>
    </message>
    <message>
        <source>Сохранить сценарий в файл</source>
        <translation>Save the scenario to a file</translation>
    </message>
    <message>
        <source>Добавить фильтры</source>
        <translation>Add filters</translation>
    </message>
    <message>
        <source>Добавить строку сценария</source>
        <translation>Add a scenario line</translation>
    </message>
    <message>
        <source>Добавить разделитель</source>
        <translation>Add a separator</translation>
    </message>
    <message>
        <source>Добавить пустую строку</source>
        <translation>Add an empty line</translation>
    </message>
    <message>
        <source>Добавить сценарий</source>
        <translation>Append a scenario</translation>
    </message>
    <message>
        <source>Добавить строки из файла сценария</source>
        <translation>Append the lines of a scenario file</translation>
    </message>
    <message>
        <source>Клонировать</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Создать новую строку по выделенной</source>
        <translation>Create a new line from the selected one</translation>
    </message>
    <message>
        <source>Изменить выделенную строку</source>
        <translation>Edit the selected line</translation>
    </message>
    <message>
        <source>Удалить выделенные строки</source>
        <translation>Delete the selected lines</translation>
    </message>
    <message>
        <source>Удалить все</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Удалить все строки сценария</source>
        <translation>Delete all lines of the scenario</translation>
    </message>
    <message>
        <source>Переместить вверх</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Переместить строку вверх</source>
        <translation>Move the line up</translation>
    </message>
    <message>
        <source>Переместить вниз</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Переместить строку вниз</source>
        <translation>Move the line down</translation>
    </message>
    <message>
        <source>Прогноз</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>Выполнить сценарий для текущего тиража и смещения</source>
        <translation>Run the scenario for the current draw and offset</translation>
    </message>
    <message>
        <source>Тест</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Тестирование сценария на основе результатов предыдуших тиражей</source>
        <translation>Test the scenario on the results of past draws</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Остановить выполнение сценария</source>
        <translation>Stop the running scenario</translation>
    </message>
    <message>
        <source>Журнал выполнения сценария</source>
        <translation>Scenario run journal</translation>
    </message>
    <message>
        <source>Создание подробного журнала выполнения сценария для анализа его работы</source>
        <translation>Write a detailed journal of the scenario run to analyse it</translation>
    </message>
    <message>
        <source>Удалить журналы выполнения сценариев</source>
        <translation>Delete the scenario run journals</translation>
    </message>
    <message>
        <source>Удалить все файлы журналов</source>
        <translation>Delete all journal files</translation>
    </message>
    <message>
        <source>Добавить регулярную ставку</source>
        <translation>Add a regular bet</translation>
    </message>
    <message>
        <source>Удалить регулярную ставку</source>
        <translation>Delete a regular bet</translation>
    </message>
    <message>
        <source>Удалить выделенные регулярные ставки</source>
        <translation>Delete the selected regular bets</translation>
    </message>
    <message>
        <source>Сделать ставку по регуляру</source>
        <translation>Stake by a regular bet</translation>
    </message>
    <message>
        <source>Сделать ставку по выделенному регуляру</source>
        <translation>Stake by the selected regular bet</translation>
    </message>
    <message>
        <source>Тест регуляров</source>
        <translation>Test regular bets</translation>
    </message>
    <message>
        <source>Тестирование регулярных ставок</source>
        <translation>Test the regular bets</translation>
    </message>
    <message>
        <source>Добавить в сценарий</source>
        <translation>Add to the scenario</translation>
    </message>
    <message>
        <source>Добавить выделенные строки в сценарий</source>
        <translation>Add the selected rows to the scenario</translation>
    </message>
</context>
<context>
    <name>numvex::TTemplateMain</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Автозагрузка при запуске программы</source>
        <translation>Download at start</translation>
    </message>
    <message>
        <source>Архив тиражей</source>
        <translation>Draw archive</translation>
    </message>
    <message>
        <source>Комбинации</source>
        <translation>Combinations</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Неделя</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Ставки</source>
        <translation>Stakes</translation>
    </message>
    <message>
        <source>Рейтинг</source>
        <translation>Ratings</translation>
    </message>
    <message>
        <source>Регуляры</source>
        <translation>Regular bets</translation>
    </message>
    <message>
        <source>Системы</source>
        <translation>Systems</translation>
    </message>
    <message>
        <source>Сценарий</source>
        <translation>Scenario</translation>
    </message>
</context>
<context>
    <name>numvex::TLanguageMenu</name>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Выбор языка интерфейса программы</source>
        <translation>Choose the interface language of the program</translation>
    </message>
</context>
<context>
    <name>numvex</name>
    <message>
        <source>Языковый модуль &quot;%s&quot; не найден!</source>
        <translation>Language module &quot;%s&quot; not found!</translation>
    </message>
</context>
</TS>
