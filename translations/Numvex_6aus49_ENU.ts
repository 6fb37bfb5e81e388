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
    <message>
        <source>Сбросить группу</source>
        <translation>Clear group</translation>
    </message>
    <message>
        <source>Снять отметки со всех фильтров группы</source>
        <translation>Uncheck all filters of the group</translation>
    </message>
    <message>
        <source>Выбрать группу</source>
        <translation>Select group</translation>
    </message>
    <message>
        <source>Поставить отметки у всех фильтров группы</source>
        <translation>Check all filters of the group</translation>
    </message>
    <message>
        <source>Сбросить все</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Снять отметки со всех фильтров</source>
        <translation>Uncheck all filters</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Поставить отметки у всех фильтров</source>
        <translation>Check all filters</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Справочная информация о выделенном методе расчета статистики</source>
        <translation>Help on the selected statistics method</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Переименовать фильтр</source>
        <translation>Rename the filter</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Вернуть наименование &quot;по умолчанию&quot;</source>
        <translation>Restore the default name</translation>
    </message>
    <message>
        <source>Импорт названий</source>
        <translation>Import names</translation>
    </message>
    <message>
        <source>Импорт названий фильтров из файла</source>
        <translation>Import filter names from a file</translation>
    </message>
    <message>
        <source>Экспорт названий</source>
        <translation>Export names</translation>
    </message>
    <message>
        <source>Экспорт названий фильтров в файл</source>
        <translation>Export filter names to a file</translation>
    </message>
    <message>
        <source>Построить графики по выбранным параметрам</source>
        <translation>Draw the graphs with the chosen parameters</translation>
    </message>
    <message>
        <source>Все доступные статистики</source>
        <translation>All available statistics</translation>
    </message>
    <message>
        <source>Отображать все доступные виды статистики (фильтры)</source>
        <translation>Show all available kinds of statistics (filters)</translation>
    </message>
    <message>
        <source>Количество повторов в зависимости от тиража</source>
        <translation>Number of repeats by draw</translation>
    </message>
    <message>
        <source>Распределение сумм тиражей и всех возможных комбинаций</source>
        <translation>Distribution of sums of the draws and of all possible combinations</translation>
    </message>
    <message>
        <source>Распределение сумм всех возможных комбинаций и архива тиражей одновременно</source>
        <translation>Distribution of sums of all possible combinations and of the draw archive together</translation>
    </message>
    <message>
        <source>В списке комбинаций оставить комбинации с выделенными значениями</source>
        <translation>Keep the combinations with the selected values in the combination list</translation>
    </message>
    <message>
        <source>Из списка комбинаций удалить комбинации с выделенными  значениями</source>
        <translation>Remove the combinations with the selected values from the combination list</translation>
    </message>
    <message>
        <source>Экспорт карты тиражей в Microsoft Excel</source>
        <translation>Export the draw card to Microsoft Excel</translation>
    </message>
    <message>
        <source>Пересчитать схему</source>
        <translation>Recalculate the layout</translation>
    </message>
    <message>
        <source>Пересчитать таблицы сравнения</source>
        <translation>Recalculate the comparison tables</translation>
    </message>
    <message>
        <source>Экспорт схемы в Microsoft Excel</source>
        <translation>Export the layout to Microsoft Excel</translation>
    </message>
    <message>
        <source>График по дням недели</source>
        <translation>Graph by day of the week</translation>
    </message>
    <message>
        <source>Режим графика на вкладке &quot;дни недели&quot;</source>
        <translation>Graph mode on the &quot;Days of the week&quot; tab</translation>
    </message>
    <message>
        <source>График / диаграмма</source>
        <translation>Graph / diagram</translation>
    </message>
    <message>
        <source>Вид графика на вкладке &quot;Дни недели&quot;</source>
        <translation>Graph kind on the &quot;Days of the week&quot; tab</translation>
    </message>
</context>
<context>
    <name>numvex::TTemplateMain</name>
    <message>
        <source>Загрузка</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Ставок: 0</source>
        <translation>Stakes: 0</translation>
    </message>
    <message>
        <source>Рейтинг: 0</source>
        <translation>Ratings: 0</translation>
    </message>
    <message>
        <source> версия </source>
        <translation> version </translation>
    </message>
    <message>
        <source>Программа будет закрыта по завершении текущей операции</source>
        <translation>The program will close when the current operation ends</translation>
    </message>
    <message>
        <source>Файлы тиражей (*.csv)</source>
        <translation>Draw files (*.csv)</translation>
    </message>
    <message>
        <source>Файлы комбинаций (*.lcv)</source>
        <translation>Combination files (*.lcv)</translation>
    </message>
    <message>
        <source>Номер тиража:</source>
        <translation>Draw number:</translation>
    </message>
    <message>
        <source>Дата тиража:</source>
        <translation>Draw date:</translation>
    </message>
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
    <message>
        <source>Новый</source>
        <translation>New</translation>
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
        <source>Ставок: %d</source>
        <translation>Stakes: %d</translation>
    </message>
    <message>
        <source>Рейтинг: %d</source>
        <translation>Ratings: %d</translation>
    </message>
    <message>
        <source>Невозможно получить монопольный доступ к файлам данных!&#xd;&#xd;Возможные причины данной ошибки: &#xd;&#xd;1) Вы пытаетесь запустить вторую копию программы из одного и того же каталога. Корректная работа нескольких копий программы возможна только из разных каталогов.&#xd;&#xd;2) Для программы нет прав на запись в том каталоге, где она расположена. Например: в Windows 7 и выше по умолчанию запрещена запись в c:\Program Files.&#xd;&#xd;Программа будет закрыта!</source>
        <translation>Cannot get exclusive access to the data files!&#xd;&#xd;Possible causes of this error: &#xd;&#xd;1) You are starting a second copy of the program from the same folder. Several copies of the program work correctly only from different folders.&#xd;&#xd;2) The program has no permission to write in its folder. For example: Windows 7 and later forbid writing to c:\Program Files by default.&#xd;&#xd;The program will be closed!</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Создание буфера комбинаций...</source>
        <translation>Creating the combination buffer...</translation>
    </message>
    <message>
        <source>Создание буфера комбинаций ( завершено %.0f %% )...</source>
        <translation>Creating the combination buffer ( %.0f %% done )...</translation>
    </message>
    <message>
        <source>Ошибка создания буфера комбинаций!&#xd;&#xd;%s</source>
        <translation>Error creating the combination buffer!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Загрузка буфера комбинаций...</source>
        <translation>Loading the combination buffer...</translation>
    </message>
    <message>
        <source>Загрузка буфера комбинаций ( завершено %.0f %% )...</source>
        <translation>Loading the combination buffer ( %.0f %% done )...</translation>
    </message>
    <message>
        <source>Ошибка загрузки буфера комбинаций!&#xd;&#xd;%s</source>
        <translation>Error loading the combination buffer!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка чтения файла &quot;%s&quot;!&#xd;&#xd;%s</source>
        <translation>Error reading the file &quot;%s&quot;!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка записи в файл &quot;%s&quot;!&#xd;&#xd;%s</source>
        <translation>Error writing to the file &quot;%s&quot;!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка генерации файла комбинаций!&#xd;&#xd;%s</source>
        <translation>Error generating the combination file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Создание файла отката...</source>
        <translation>Creating the undo file...</translation>
    </message>
    <message>
        <source>Отмена изменений...</source>
        <translation>Undoing changes...</translation>
    </message>
    <message>
        <source>Комбинаций: %d</source>
        <translation>Combinations: %d</translation>
    </message>
    <message>
        <source>№ п.п.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Удаление из списка комбинаций %d последних тиражей...</source>
        <translation>Removing the last %d draws from the combination list...</translation>
    </message>
    <message>
        <source>Удаление из списка комбинаций %d последних тиражей ( завершено %.0f %% )...</source>
        <translation>Removing the last %d draws from the combination list ( %.0f %% done )...</translation>
    </message>
    <message>
        <source>Удаление выделенных комбинаций...</source>
        <translation>Deleting the selected combinations...</translation>
    </message>
    <message>
        <source>Ошибка импорта тиражей из файла &quot;%s&quot;!&#xd;&#xd;В файле не найдено ни одного тиража. Первая непрочитанная строка:&#xd;%s&#xd;&#xd;Ожидается одна строка на тираж, поля разделены точкой с запятой: номер тиража; дата; шесть чисел; дополнительное число, например:&#xd;1;&quot;2024-04-03&quot;;5;12;19;27;33;44;7&#xd;Номер тиража можно опустить (тогда тираж получает следующий номер архива):&#xd;&quot;2024-04-03&quot;;5;12;19;27;33;44;7</source>
        <translation>Error importing draws from the file &quot;%s&quot;!&#xd;&#xd;No draw was found in the file. The first unread line:&#xd;%s&#xd;&#xd;One line per draw is expected, fields separated by semicolons: draw number; date; six numbers; additional number, for example:&#xd;1;&quot;2024-04-03&quot;;5;12;19;27;33;44;7&#xd;The draw number may be left out (the draw then gets the archive&apos;s next number):&#xd;&quot;2024-04-03&quot;;5;12;19;27;33;44;7</translation>
    </message>
    <message>
        <source>Импорт тиражей из файла &quot;%s&quot;...</source>
        <translation>Importing draws from the file &quot;%s&quot;...</translation>
    </message>
    <message>
        <source>Добавлено тиражей: %d, уже в архиве: %d, не прочитано строк: %d</source>
        <translation>Draws added: %d, already in the archive: %d, lines not read: %d</translation>
    </message>
    <message>
        <source>Экспортировано тиражей: %d</source>
        <translation>Draws exported: %d</translation>
    </message>
    <message>
        <source>Экспорт тиражей в файл &quot;%s&quot;...</source>
        <translation>Exporting draws to the file &quot;%s&quot;...</translation>
    </message>
    <message>
        <source>Введите данные следующего тиража</source>
        <translation>Enter the data of the next draw</translation>
    </message>
    <message>
        <source>Тираж</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Дата тиража</source>
        <translation>Draw date</translation>
    </message>
    <message>
        <source>Загрузка файла тиражей...</source>
        <translation>Loading the draw file...</translation>
    </message>
    <message>
        <source>Ошибка чтения файла тиражей!&#xd;&#xd;%s</source>
        <translation>Error reading the draw file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Сохранение файла тиражей...</source>
        <translation>Saving the draw file...</translation>
    </message>
    <message>
        <source>Ошибка записи в файл тиражей!&#xd;&#xd;%s</source>
        <translation>Error writing to the draw file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Запись со индексом %d в файле данных не найдена!</source>
        <translation>Record with index %d not found in the data file!</translation>
    </message>
    <message>
        <source>Архив тиражей: %d</source>
        <translation>Draw archive: %d</translation>
    </message>
    <message>
        <source>Следующий тираж: %d</source>
        <translation>Next draw: %d</translation>
    </message>
    <message>
        <source>Обновить список тиражей?&#xd;&#xd;Для выполнения обновления необходимо действующее подключение к сети Интернет.</source>
        <translation>Update the draw list?&#xd;&#xd;The update needs a working Internet connection.</translation>
    </message>
    <message>
        <source>Архив тиражей пуст.&#xd;&#xd;Заполнить его тиражами из прилагаемой к программе истории (%d тиражей с %s по %s)?</source>
        <translation>The draw archive is empty.&#xd;&#xd;Fill it with the draws of the history shipped with the program (%d draws from %s to %s)?</translation>
    </message>
    <message>
        <source>Инициализация...</source>
        <translation>Initialising...</translation>
    </message>
    <message>
        <source>Ошибка инициализации программы!&#xd;&#xd;%s</source>
        <translation>Error initialising the program!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Примененные фильтры</source>
        <translation>Applied filters</translation>
    </message>
    <message>
        <source>Значения</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Комбинаций</source>
        <translation>Combinations</translation>
    </message>
    <message>
        <source>Загрузка файла конфигурации...</source>
        <translation>Loading the configuration file...</translation>
    </message>
    <message>
        <source>Ошибка запуска программы!&#xd;&#xd;%s</source>
        <translation>Error starting the program!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка записи параметров программы!&#xd;&#xd;%s</source>
        <translation>Error writing the program&apos;s parameters!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка загрузки параметров программы!&#xd;&#xd;%s</source>
        <translation>Error loading the program&apos;s parameters!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка чтения файла конфигурации!&#xd;&#xd;%s</source>
        <translation>Error reading the configuration file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Удаление выделенных тиражей....</source>
        <translation>Deleting the selected draws....</translation>
    </message>
    <message>
        <source>Загрузка файла &quot;%s&quot;...</source>
        <translation>Loading the file &quot;%s&quot;...</translation>
    </message>
    <message>
        <source>Сохранение файла &quot;%s&quot;...</source>
        <translation>Saving the file &quot;%s&quot;...</translation>
    </message>
    <message>
        <source>Поиск по архиву тиражей...</source>
        <translation>Searching the draw archive...</translation>
    </message>
    <message>
        <source>Подождите пожалуйста...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>В текущем списке комбинаций содержится %d уникальных номеров</source>
        <translation>The current combination list holds %d unique numbers</translation>
    </message>
    <message>
        <source>Ошибка открытия файла данных для полного набора вариантов!&#xd;&#xd;Имя файла: %s&#xd;&#xd;%s</source>
        <translation>Error opening the data file for the full set of combinations!&#xd;&#xd;File name: %s&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка создания файла данных для полного набора вариантов!&#xd;&#xd;Имя файла: %s&#xd;&#xd;%s</source>
        <translation>Error creating the data file for the full set of combinations!&#xd;&#xd;File name: %s&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Файл &quot;%s&quot; поврежден (размер %d байт).</source>
        <translation>The file &quot;%s&quot; is damaged (size %d bytes).</translation>
    </message>
    <message>
        <source>Создание файла предварительной выборки %s...</source>
        <translation>Creating the prefetch file %s...</translation>
    </message>
    <message>
        <source>Фильтрация комбинаций...</source>
        <translation>Filtering combinations...</translation>
    </message>
    <message>
        <source>Ошибка загрузки списка фильтров!&#xd;&#xd;%s</source>
        <translation>Error loading the filter list!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка сохранения списка фильтров!&#xd;&#xd;%s</source>
        <translation>Error saving the filter list!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Кол-во в %</source>
        <translation>Count in %</translation>
    </message>
    <message>
        <source>Норма</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Отклонение</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Откл-ие в %</source>
        <translation>Deviation in %</translation>
    </message>
    <message>
        <source>Глубина</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Глубина в %</source>
        <translation>Depth in %</translation>
    </message>
    <message>
        <source>Вес</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Посл. тираж</source>
        <translation>Last draw</translation>
    </message>
    <message>
        <source>Период min</source>
        <translation>Period min</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Период max</source>
        <translation>Period max</translation>
    </message>
    <message>
        <source>Ожд. ПРД</source>
        <translation>Exp. PRD</translation>
    </message>
    <message>
        <source>Ожд. СТФ</source>
        <translation>Exp. STF</translation>
    </message>
    <message>
        <source>Ожд. КРН</source>
        <translation>Exp. KRN</translation>
    </message>
    <message>
        <source>Факт</source>
        <translation>Fact</translation>
    </message>
    <message>
        <source>+/- ПРД</source>
        <translation>+/- PRD</translation>
    </message>
    <message>
        <source>+/- СТФ</source>
        <translation>+/- STF</translation>
    </message>
    <message>
        <source>+/- КРН</source>
        <translation>+/- KRN</translation>
    </message>
    <message>
        <source>Анализ тиражей и расчет статистики...</source>
        <translation>Analysing draws and computing statistics...</translation>
    </message>
    <message>
        <source>Сохранение файла конфигурации...</source>
        <translation>Saving the configuration file...</translation>
    </message>
    <message>
        <source>Ошибка записи в файл конфигурации!&#xd;&#xd;%s</source>
        <translation>Error writing to the configuration file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>%s&#xd;&#xd;Код метода: %s&#xd;Группа: %s&#xd;Признаки: %s&#xd;Раздел справки: %s</source>
        <translation>%s&#xd;&#xd;Method code: %s&#xd;Group: %s&#xd;Flags: %s&#xd;Help topic: %s</translation>
    </message>
    <message>
        <source>Фактические данные</source>
        <translation>Actual data</translation>
    </message>
    <message>
        <source>Все возможные комбинации</source>
        <translation>All possible combinations</translation>
    </message>
    <message>
        <source>Создание графиков...</source>
        <translation>Creating charts...</translation>
    </message>
    <message>
        <source>Языковый модуль &quot;%s&quot; не найден!</source>
        <translation>Language module &quot;%s&quot; not found!</translation>
    </message>
    <message>
        <source>Файл рейтинга не удалось прочитать при запуске программы: он не перезаписывается, чтобы не потерять накопленные данные. Пересчитайте рейтинг или перезапустите программу.</source>
        <translation>The ratings file could not be read at start-up: it is not overwritten, so that the accumulated data are not lost. Recalculate the ratings or restart the program.</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Ставок</source>
        <translation>Stakes</translation>
    </message>
    <message>
        <source>Угадано</source>
        <translation>Matched</translation>
    </message>
    <message>
        <source>Среднее</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Профит</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>Ср. профит</source>
        <translation>Avg. profit</translation>
    </message>
    <message>
        <source>Случ. выигрыш</source>
        <translation>Random prize</translation>
    </message>
    <message>
        <source>Случ. профит</source>
        <translation>Random profit</translation>
    </message>
    <message>
        <source>Сохранение файла рейтинга...</source>
        <translation>Saving the ratings file...</translation>
    </message>
    <message>
        <source>Ошибка записи в файл рейтинга!&#xd;&#xd;%s</source>
        <translation>Error writing the ratings file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Загрузка файла рейтинга...</source>
        <translation>Loading the ratings file...</translation>
    </message>
    <message>
        <source>Ошибка чтения файла рейтинга!&#xd;&#xd;%s</source>
        <translation>Error reading the ratings file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Сортировка рейтинга...</source>
        <translation>Sorting the ratings...</translation>
    </message>
    <message>
        <source>Пересчитать рейтинг только по текущим ставкам?&#xd;&#xd;Накопленные ранее данные по удаленным ставкам будут потеряны.</source>
        <translation>Recalculate the ratings from the current stakes only?&#xd;&#xd;The data accumulated earlier from deleted stakes will be lost.</translation>
    </message>
    <message>
        <source>Обновление рейтинга...</source>
        <translation>Updating the ratings...</translation>
    </message>
    <message>
        <source>Ошибка обновления рейтинга!&#xd;&#xd;%s</source>
        <translation>Error updating the ratings!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Экспорт в CSV-файл...</source>
        <translation>Exporting to a CSV file...</translation>
    </message>
    <message>
        <source>Загрузка файла регулярных ставок...</source>
        <translation>Loading the regular bets file...</translation>
    </message>
    <message>
        <source>Ошибка чтения файла регулярных ставок!&#xd;&#xd;%s</source>
        <translation>Error reading the regular bets file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Сохранение файла регулярных ставок...</source>
        <translation>Saving the regular bets file...</translation>
    </message>
    <message>
        <source>Ошибка записи в файл регулярных ставок!&#xd;&#xd;%s</source>
        <translation>Error writing the regular bets file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Необходимо ввести комментарий!</source>
        <translation>Please enter a comment!</translation>
    </message>
    <message>
        <source>Запись с таким комментарией уже присутствует в списке!&#xd;Выберите другой комментарий.</source>
        <translation>An entry with this comment is already in the list!&#xd;Choose another comment.</translation>
    </message>
    <message>
        <source>Создание регулярных ставок...</source>
        <translation>Creating regular bets...</translation>
    </message>
    <message>
        <source>Удаление регулярных ставок...</source>
        <translation>Deleting regular bets...</translation>
    </message>
    <message>
        <source>Создание ставок по регулярным табличным ставкам...</source>
        <translation>Placing stakes from the regular bets...</translation>
    </message>
    <message>
        <source>&quot;%s&quot; не является целым числом!</source>
        <translation>&quot;%s&quot; is not a whole number!</translation>
    </message>
    <message>
        <source>Строк: %d</source>
        <translation>Lines: %d</translation>
    </message>
    <message>
        <source>Некорректное описание фильтра: %s!</source>
        <translation>Invalid filter description: %s!</translation>
    </message>
    <message>
        <source>Выполнение сценария...</source>
        <translation>Running the scenario...</translation>
    </message>
    <message>
        <source>Сценарий завершен!</source>
        <translation>Scenario finished!</translation>
    </message>
    <message>
        <source>Создание всех вариантов фильтров...</source>
        <translation>Creating all filter variants...</translation>
    </message>
    <message>
        <source>Фильтр %d из %d: %s</source>
        <translation>Filter %d of %d: %s</translation>
    </message>
    <message>
        <source>Выполнение сценария прервано, т.к. после применения всех фильтров в списке комбинаций их осталось более одной: %d!&#xd;&#xd;Фильтры: %s</source>
        <translation>The scenario was stopped: after all filters more than one combination is left in the list: %d!&#xd;&#xd;Filters: %s</translation>
    </message>
    <message>
        <source>В списке %d комбинаций. Сделать ставку на каждую из них?</source>
        <translation>The list holds %d combinations. Place a stake on each of them?</translation>
    </message>
    <message>
        <source>Ошибка записи журнала: %s!</source>
        <translation>Error writing the log: %s!</translation>
    </message>
    <message>
        <source>Для построения графиков необходимо, чтобы в выделенном диапазоне данных было более одного тиража!</source>
        <translation>A chart needs more than one draw in the selected range!</translation>
    </message>
    <message>
        <source>Ошибка удаления файла &quot;%s&quot;!&#xd;&#xd;%s</source>
        <translation>Error deleting the file &quot;%s&quot;!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>%s: удален&#xd;</source>
        <translation>%s: deleted&#xd;</translation>
    </message>
    <message>
        <source>%s: ошибка удаления (%s)&#xd;</source>
        <translation>%s: not deleted (%s)&#xd;</translation>
    </message>
    <message>
        <source>Удалено файлов журналов: %d из %d.</source>
        <translation>Log files deleted: %d of %d.</translation>
    </message>
    <message>
        <source>Ошибка добавления записи в файл ставок!&#xd;&#xd;%s</source>
        <translation>Error adding an entry to the stakes file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка удаления записи из файла ставок!&#xd;&#xd;%s</source>
        <translation>Error deleting an entry from the stakes file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Добавление в конец файла уже проверенной ставки!</source>
        <translation>A stake that has already been checked cannot be appended to the file!</translation>
    </message>
    <message>
        <source>Загрузка файла ставок...</source>
        <translation>Loading the stakes file...</translation>
    </message>
    <message>
        <source>Ошибка чтения файла ставок!&#xd;&#xd;%s</source>
        <translation>Error reading the stakes file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Сохранение файла ставок...</source>
        <translation>Saving the stakes file...</translation>
    </message>
    <message>
        <source>Создание ставки...</source>
        <translation>Placing the stake...</translation>
    </message>
    <message>
        <source>Создание ставок...</source>
        <translation>Placing stakes...</translation>
    </message>
    <message>
        <source>Ошибка поиска записи в файле ставок!&#xd;&#xd;%s</source>
        <translation>Error searching the stakes file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Проверка результатов ставок...</source>
        <translation>Checking the stake results...</translation>
    </message>
    <message>
        <source>Ошибка проверки ставок!&#xd;&#xd;%s</source>
        <translation>Error checking the stakes!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Проверка результатов ставок ( завершено %.0f %% )...</source>
        <translation>Checking the stake results ( %.0f %% done )...</translation>
    </message>
    <message>
        <source>Удаление ставок...</source>
        <translation>Deleting stakes...</translation>
    </message>
    <message>
        <source>Ошибка доступа к файлу &quot;%s&quot;: %s</source>
        <translation>Cannot access the file &quot;%s&quot;: %s</translation>
    </message>
    <message>
        <source>№ тиража</source>
        <translation>Draw no.</translation>
    </message>
    <message>
        <source>Вид ставки</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Моя ставка</source>
        <translation>My stake</translation>
    </message>
    <message>
        <source>Выборка</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Результаты тиража</source>
        <translation>Draw results</translation>
    </message>
    <message>
        <source>Совпадений</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Совпадения</source>
        <translation>Matched</translation>
    </message>
    <message>
        <source>Не удалось изменить время файла &quot;%s&quot;: %s</source>
        <translation>Could not change the time of the file &quot;%s&quot;: %s</translation>
    </message>
    <message>
        <source>Система для %d чисел не найдена или не загружена на компьютер!&#xd;&#xd;Перед системной игрой необходимо предварительно загрузить системы на Ваш компьютер через меню &quot;Системы&quot; - &quot;Загрузить&quot;.</source>
        <translation>The system for %d numbers was not found or has not been loaded onto this computer!&#xd;&#xd;Before system play, load the systems onto your computer with the menu &quot;Systems&quot; - &quot;Load&quot;.</translation>
    </message>
    <message>
        <source>Система для %d чисел не найдена или не загружена на компьютер!</source>
        <translation>The system for %d numbers was not found or has not been loaded onto this computer!</translation>
    </message>
    <message>
        <source>Строка %d: меньше шести позиций (&quot;%s&quot;)</source>
        <translation>Line %d: fewer than six positions (&quot;%s&quot;)</translation>
    </message>
    <message>
        <source>Строка %d: &quot;%s&quot; не является номером позиции</source>
        <translation>Line %d: &quot;%s&quot; is not a position number</translation>
    </message>
    <message>
        <source>Строка %d: позиция %d вне диапазона 1..%d</source>
        <translation>Line %d: position %d is outside 1..%d</translation>
    </message>
    <message>
        <source>Строка %d: позиция %d повторяется</source>
        <translation>Line %d: position %d is repeated</translation>
    </message>
    <message>
        <source>Не удалось создать папку &quot;%s&quot;: %s</source>
        <translation>Could not create the folder &quot;%s&quot;: %s</translation>
    </message>
    <message>
        <source>Файл &quot;%s&quot; не содержит комбинаций</source>
        <translation>The file &quot;%s&quot; holds no combinations</translation>
    </message>
    <message>
        <source>Система должна охватывать от %d до %d чисел</source>
        <translation>A system must cover %d to %d numbers</translation>
    </message>
    <message>
        <source>Генерация новых строк в сценарии...</source>
        <translation>Generating new scenario lines...</translation>
    </message>
    <message>
        <source>Строку&#xd;&#xd;%s&#xd;&#xd;невозможно добавить в сценарий!</source>
        <translation>The line&#xd;&#xd;%s&#xd;&#xd;cannot be added to the scenario!</translation>
    </message>
    <message>
        <source>Файлы журналов не найдены!</source>
        <translation>No log files found!</translation>
    </message>
    <message>
        <source>Поиск файлов журналов...</source>
        <translation>Searching for log files...</translation>
    </message>
    <message>
        <source>Удаление строк...</source>
        <translation>Deleting lines...</translation>
    </message>
    <message>
        <source>Остановить выполнение сценария?</source>
        <translation>Stop the scenario?</translation>
    </message>
    <message>
        <source>Система для %d чисел (%d комбинаций) сохранена в файле &quot;%s&quot;.</source>
        <translation>The system for %d numbers (%d combinations) was saved in the file &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Некорректная дата: &quot;%s&quot;!</source>
        <translation>Invalid date: &quot;%s&quot;!</translation>
    </message>
    <message>
        <source>Тираж № %d от %s, значения: %s</source>
        <translation>Draw no. %d on %s, numbers: %s</translation>
    </message>
    <message>
        <source>Вручную</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Регуляр</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Сценарий</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Некорректная комбинация: &quot;%s&quot;!</source>
        <translation>Invalid combination: &quot;%s&quot;!</translation>
    </message>
    <message>
        <source>Не удалось найти пару идентификаторов &quot;%1:s&quot; - &quot;%2:s&quot; в тексте&#xd;&#xd;[%0:s]!</source>
        <translation>Could not find the pair of markers &quot;%1:s&quot; - &quot;%2:s&quot; in the text&#xd;&#xd;[%0:s]!</translation>
    </message>
    <message>
        <source>Ответ сервера больше допустимого размера (%d байт)</source>
        <translation>The server&apos;s answer is larger than allowed (%d bytes)</translation>
    </message>
    <message>
        <source>Загрузка тиража %s...</source>
        <translation>Downloading the draw of %s...</translation>
    </message>
    <message>
        <source>Ошибка загрузки архива тиражей с сайта: &quot;%s&quot;&#xd;&#xd;Повторить попытку?</source>
        <translation>Error downloading the draw archive from the site: &quot;%s&quot;&#xd;&#xd;Try again?</translation>
    </message>
    <message>
        <source>Некорректный адрес proxy-сервера: &quot;%s&quot;</source>
        <translation>Invalid proxy server address: &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Попытка %d, proxy %s : %d</source>
        <translation>Attempt %d, proxy %s : %d</translation>
    </message>
    <message>
        <source>Ошибка автоматического выбора proxy сервера!&#xd;&#xd;%s</source>
        <translation>Error choosing a proxy server automatically!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Поиск proxy-серверов</source>
        <translation>Searching for proxy servers</translation>
    </message>
    <message>
        <source>Не найдено ни одного proxy-сервера с заданными параметрами</source>
        <translation>No proxy server with the given parameters was found</translation>
    </message>
    <message>
        <source>Ошибка получения списка proxy-серверов!&#xd;&#xd;%s</source>
        <translation>Error fetching the list of proxy servers!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Загрузка архива тиражей...</source>
        <translation>Downloading the draw archive...</translation>
    </message>
    <message>
        <source>хранилище паролей не ответило</source>
        <translation>the password store did not answer</translation>
    </message>
    <message>
        <source>Создание файлов для полного набора комбинаций...</source>
        <translation>Creating the files for the full set of combinations...</translation>
    </message>
    <message>
        <source>справочный файл не найден</source>
        <translation>help file not found</translation>
    </message>
    <message>
        <source>Не удалось определить папку данных: переменная HOME не задана</source>
        <translation>Could not determine the data folder: the HOME variable is not set</translation>
    </message>
    <message>
        <source>Не задана папка данных: пустое имя папки</source>
        <translation>No data folder given: the folder name is empty</translation>
    </message>
    <message>
        <source>Ошибка загрузки параметров экспортируемого поля ID=&quot;%d&quot;!</source>
        <translation>Error loading the parameters of the exported field ID=&quot;%d&quot;!</translation>
    </message>
    <message>
        <source>Ошибка загрузки параметров экспорта из файла &quot;%s&quot;!</source>
        <translation>Error loading the export parameters from the file &quot;%s&quot;!</translation>
    </message>
    <message>
        <source>Ошибка сохранения параметров экспорта в файле &quot;%s&quot;!</source>
        <translation>Error saving the export parameters in the file &quot;%s&quot;!</translation>
    </message>
    <message>
        <source>Удалить выделенную запись?</source>
        <translation>Delete the selected entry?</translation>
    </message>
    <message>
        <source>Удалить все выделенные записи (всего будет удалено %d записи(ей))?</source>
        <translation>Delete all selected entries (%d entries will be deleted)?</translation>
    </message>
    <message>
        <source>Не задано имя файла настроек</source>
        <translation>No settings file name given</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%s&quot;: %s</source>
        <translation>Could not read the file &quot;%s&quot;: %s</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%s&quot;: %s</source>
        <translation>Could not write the file &quot;%s&quot;: %s</translation>
    </message>
    <message>
        <source>Файл отчета сохранен:&#xd;%s&#xd;&#xd;Программа для открытия файлов Microsoft Excel (.xlsx) не найдена.</source>
        <translation>The report file was saved:&#xd;%s&#xd;&#xd;No program to open Microsoft Excel files (.xlsx) was found.</translation>
    </message>
    <message>
        <source>Не удалось создать файл в папке &quot;%s&quot;: %s</source>
        <translation>Could not create a file in the folder &quot;%s&quot;: %s</translation>
    </message>
    <message>
        <source>Не удалось создать файл &quot;%s&quot;: %s</source>
        <translation>Could not create the file &quot;%s&quot;: %s</translation>
    </message>
    <message>
        <source>Подготовка данных для экспорта...</source>
        <translation>Preparing the data for export...</translation>
    </message>
    <message>
        <source>Не выбран ни один столбец для экспорта.</source>
        <translation>No column is selected for export.</translation>
    </message>
    <message>
        <source>Вызов Microsoft Excel...</source>
        <translation>Calling Microsoft Excel...</translation>
    </message>
    <message>
        <source>Создание рабочей книги...</source>
        <translation>Creating the workbook...</translation>
    </message>
    <message>
        <source>Передача данных в Microsoft Excel...</source>
        <translation>Sending the data to Microsoft Excel...</translation>
    </message>
    <message>
        <source>Список из %s строк не помещается на лист Microsoft Excel: лист вмещает не более %s строк данных.&#xd;Сохраните такой список в файле комбинаций (&quot;Комбинации&quot; - &quot;Сохранить&quot;) или уменьшите его фильтрами.</source>
        <translation>A list of %s rows does not fit on a Microsoft Excel sheet: a sheet holds at most %s data rows.&#xd;Save such a list in a combination file (&quot;Combinations&quot; - &quot;Save&quot;) or make it smaller with filters.</translation>
    </message>
    <message>
        <source>Отчет построен: %s.</source>
        <translation>Report created: %s.</translation>
    </message>
    <message>
        <source>Не удалось создать рабочую книгу &quot;%s&quot;.</source>
        <translation>Could not create the workbook &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Не удалось создать лист &quot;%s&quot;.</source>
        <translation>Could not create the sheet &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Лист вмещает не более %d строк.</source>
        <translation>A sheet holds at most %d rows.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %s</source>
        <translation>Could not open the file %s</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %s</source>
        <translation>Could not read the file %s</translation>
    </message>
    <message>
        <source>Полный список (все возможные для данного лото варианты)</source>
        <translation>Full list (every combination this lottery allows)</translation>
    </message>
    <message>
        <source>Мои числа - должно присутствовать любое из указанных</source>
        <translation>My numbers - any of the given numbers must be present</translation>
    </message>
    <message>
        <source>Мои числа - комбинации только из списка указанных</source>
        <translation>My numbers - combinations of the given numbers only</translation>
    </message>
    <message>
        <source>Мои числа - исключить комбинации с любым из указанных</source>
        <translation>My numbers - exclude combinations with any of the given numbers</translation>
    </message>
    <message>
        <source>Загрузить список из заранее подготовленного CSV-файла</source>
        <translation>Load the list from a prepared CSV file</translation>
    </message>
    <message>
        <source>Генерация возможных комбинаций...</source>
        <translation>Generating the possible combinations...</translation>
    </message>
    <message>
        <source>Выделенная комбинация не найдена архиве тиражей!</source>
        <translation>The selected combination was not found in the draw archive!</translation>
    </message>
    <message>
        <source>Выделенная комбинация найдена в следующих тиражах:&#xd;</source>
        <translation>The selected combination was found in these draws:&#xd;</translation>
    </message>
    <message>
        <source>Файл тиражей не был прочитан при загрузке; запись отменена, чтобы не потерять его данные.</source>
        <translation>The draws file was not read at loading; writing was cancelled so that its data are not lost.</translation>
    </message>
    <message>
        <source>Не удалось перезапустить программу!</source>
        <translation>Could not restart the program!</translation>
    </message>
    <message>
        <source>Стартовая комбинация</source>
        <translation>Starting combination</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Текущая комбинация</source>
        <translation>Current combination</translation>
    </message>
    <message>
        <source>Комментарии</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Фильтр 1</source>
        <translation>Filter 1</translation>
    </message>
    <message>
        <source>Фильтр 2</source>
        <translation>Filter 2</translation>
    </message>
    <message>
        <source>Фильтр 3</source>
        <translation>Filter 3</translation>
    </message>
    <message>
        <source>Фильтр 4</source>
        <translation>Filter 4</translation>
    </message>
    <message>
        <source>Фильтр 5</source>
        <translation>Filter 5</translation>
    </message>
    <message>
        <source>Фильтр 6</source>
        <translation>Filter 6</translation>
    </message>
    <message>
        <source>Фильтр 7</source>
        <translation>Filter 7</translation>
    </message>
    <message>
        <source>Исходный список (рекомендуется для тестов)</source>
        <translation>Initial list (recommended for tests)</translation>
    </message>
    <message>
        <source>Удалить N последних тиражей (для прогнозов)</source>
        <translation>Remove the N latest draws (for forecasts)</translation>
    </message>
    <message>
        <source>Текущий список (для последовательного выполнения)</source>
        <translation>Current list (for running in sequence)</translation>
    </message>
    <message>
        <source>Выбрать одну случайную комбинацию</source>
        <translation>Pick one random combination</translation>
    </message>
    <message>
        <source>Выбрать первую комбинацию в списке</source>
        <translation>Pick the first combination of the list</translation>
    </message>
    <message>
        <source>Выбрать последнюю комбинацию в списке</source>
        <translation>Pick the last combination of the list</translation>
    </message>
    <message>
        <source>Выбрать все комбинации (не рекомендуется)</source>
        <translation>Pick all combinations (not recommended)</translation>
    </message>
    <message>
        <source>Системная игра [вся система]</source>
        <translation>System play [whole system]</translation>
    </message>
    <message>
        <source>Системная игра [система * комбинации]</source>
        <translation>System play [system * combinations]</translation>
    </message>
    <message>
        <source>Остановить выполнение сценария</source>
        <translation>Stop the scenario</translation>
    </message>
    <message>
        <source>Пропустить (игнорировать) эту ставку</source>
        <translation>Skip (ignore) this stake</translation>
    </message>
    <message>
        <source>Не делать ставок (для последовательного выполнения)</source>
        <translation>Place no stakes (for running in sequence)</translation>
    </message>
    <message>
        <source>Весь список (без условий)</source>
        <translation>Whole list (no condition)</translation>
    </message>
    <message>
        <source>&quot;Глубина&quot;: не менее заданного значения</source>
        <translation>&quot;Depth&quot;: at least the given value</translation>
    </message>
    <message>
        <source>&quot;Глубина&quot;: не менее заданного процента</source>
        <translation>&quot;Depth&quot;: at least the given percentage</translation>
    </message>
    <message>
        <source>&quot;Глубина&quot;: не более заданного значения</source>
        <translation>&quot;Depth&quot;: at most the given value</translation>
    </message>
    <message>
        <source>&quot;Глубина&quot;: не более заданного процента</source>
        <translation>&quot;Depth&quot;: at most the given percentage</translation>
    </message>
    <message>
        <source>&quot;Глубина&quot;: из заданного списка значений</source>
        <translation>&quot;Depth&quot;: from the given list of values</translation>
    </message>
    <message>
        <source>&quot;Глубина&quot;: из заданного списка процентов</source>
        <translation>&quot;Depth&quot;: from the given list of percentages</translation>
    </message>
    <message>
        <source>&quot;Отклонение&quot;: не менее заданного значения</source>
        <translation>&quot;Deviation&quot;: at least the given value</translation>
    </message>
    <message>
        <source>&quot;Отклонение&quot;: не менее заданного процента</source>
        <translation>&quot;Deviation&quot;: at least the given percentage</translation>
    </message>
    <message>
        <source>&quot;Отклонение&quot;: не более заданного значения</source>
        <translation>&quot;Deviation&quot;: at most the given value</translation>
    </message>
    <message>
        <source>&quot;Отклонение&quot;: не более заданного процента</source>
        <translation>&quot;Deviation&quot;: at most the given percentage</translation>
    </message>
    <message>
        <source>&quot;Отклонение&quot;: из заданного списка значений</source>
        <translation>&quot;Deviation&quot;: from the given list of values</translation>
    </message>
    <message>
        <source>&quot;Отклонение&quot;: из заданного списка процентов</source>
        <translation>&quot;Deviation&quot;: from the given list of percentages</translation>
    </message>
    <message>
        <source>&quot;Количество&quot;: не менее заданного значения</source>
        <translation>&quot;Count&quot;: at least the given value</translation>
    </message>
    <message>
        <source>&quot;Количество&quot;: не менее заданного процента</source>
        <translation>&quot;Count&quot;: at least the given percentage</translation>
    </message>
    <message>
        <source>&quot;Количество&quot;: не более заданного значения</source>
        <translation>&quot;Count&quot;: at most the given value</translation>
    </message>
    <message>
        <source>&quot;Количество&quot;: не более заданного процента</source>
        <translation>&quot;Count&quot;: at most the given percentage</translation>
    </message>
    <message>
        <source>&quot;Количество&quot;: из заданного списка значений</source>
        <translation>&quot;Count&quot;: from the given list of values</translation>
    </message>
    <message>
        <source>&quot;Количество&quot;: из заданного списка процентов</source>
        <translation>&quot;Count&quot;: from the given list of percentages</translation>
    </message>
    <message>
        <source>&quot;Вес&quot;: не менее заданного значения</source>
        <translation>&quot;Weight&quot;: at least the given value</translation>
    </message>
    <message>
        <source>&quot;Вес&quot;: не более заданного значения</source>
        <translation>&quot;Weight&quot;: at most the given value</translation>
    </message>
    <message>
        <source>&quot;Вес&quot;: из заданного списка значений</source>
        <translation>&quot;Weight&quot;: from the given list of values</translation>
    </message>
    <message>
        <source>&quot;Период min&quot;: не менее заданного значения</source>
        <translation>&quot;Period min&quot;: at least the given value</translation>
    </message>
    <message>
        <source>&quot;Период min&quot;: не более заданного значения</source>
        <translation>&quot;Period min&quot;: at most the given value</translation>
    </message>
    <message>
        <source>&quot;Период min&quot;: из заданного списка значений</source>
        <translation>&quot;Period min&quot;: from the given list of values</translation>
    </message>
    <message>
        <source>&quot;Период&quot;: не менее заданного значения</source>
        <translation>&quot;Period&quot;: at least the given value</translation>
    </message>
    <message>
        <source>&quot;Период&quot;: не более заданного значения</source>
        <translation>&quot;Period&quot;: at most the given value</translation>
    </message>
    <message>
        <source>&quot;Период&quot;: из заданного списка значений</source>
        <translation>&quot;Period&quot;: from the given list of values</translation>
    </message>
    <message>
        <source>&quot;Период max&quot;: не менее заданного значения</source>
        <translation>&quot;Period max&quot;: at least the given value</translation>
    </message>
    <message>
        <source>&quot;Период max&quot;: не более заданного значения</source>
        <translation>&quot;Period max&quot;: at most the given value</translation>
    </message>
    <message>
        <source>&quot;Период max&quot;: из заданного списка значений</source>
        <translation>&quot;Period max&quot;: from the given list of values</translation>
    </message>
    <message>
        <source>&quot;Значения&quot;: из заданного списка значений</source>
        <translation>&quot;Values&quot;: from the given list of values</translation>
    </message>
    <message>
        <source>Обработать все записи</source>
        <translation>Process all rows</translation>
    </message>
    <message>
        <source>Количеству оставшихся комбинаций</source>
        <translation>Number of combinations left</translation>
    </message>
    <message>
        <source>Пока список не будет пуст и откатить на шаг</source>
        <translation>Until the list is empty, then one step back</translation>
    </message>
    <message>
        <source>Количеству шагов</source>
        <translation>Number of steps</translation>
    </message>
    <message>
        <source>Значению в списке статистики</source>
        <translation>Value in the statistics list</translation>
    </message>
    <message>
        <source>Процентному соотношению в списке статистики</source>
        <translation>Percentage in the statistics list</translation>
    </message>
    <message>
        <source>Метод расчета статистики &quot;%s&quot; на найден!&#xd;%s&#xd;&#xd;Возможно, Вы отключили данных метод расчета либо использовали сценарий от другой модификации программы.</source>
        <translation>The statistics method &quot;%s&quot; was not found!&#xd;%s&#xd;&#xd;You may have switched this method off, or the scenario comes from another edition of the program.</translation>
    </message>
    <message>
        <source>Вы задали слишком много вариантов фильтров - программа не сможет обработать их все!&#xd;Пожалуйста, уменьшите в каждом из фильтров количество вариантов длины выборки и глубины, а затем повторите попытку.&#xd;&#xd;Вариантов: %d, допустимо не более %d.</source>
        <translation>You have set too many filter variants - the program cannot process them all!&#xd;Please reduce the number of sample length and depth variants in each filter and try again.&#xd;&#xd;Variants: %d, at most %d allowed.</translation>
    </message>
    <message>
        <source>Текст не может содержать символы &quot;|&quot; и &quot;@&quot;: они разделяют части строки сценария и комментария ставки!</source>
        <translation>The text cannot contain the characters &quot;|&quot; and &quot;@&quot;: they separate the parts of a scenario line and of a stake comment!</translation>
    </message>
    <message>
        <source>Случайная ставка (ожидаемое значение)</source>
        <translation>Random stake (expected value)</translation>
    </message>
    <message>
        <source>Суммарный профит ставок по тиражу</source>
        <translation>Total profit of the stakes per draw</translation>
    </message>
    <message>
        <source>Среднее значение</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Накопленное значение</source>
        <translation>Accumulated value</translation>
    </message>
    <message>
        <source>Накопленное значение случайных ставок (ожидаемое)</source>
        <translation>Accumulated value of random stakes (expected)</translation>
    </message>
    <message>
        <source>Нормальные значения</source>
        <translation>Normal values</translation>
    </message>
    <message>
        <source>Файл &quot;%s&quot; не был прочитан при запуске программы; запись отменена, чтобы не потерять его содержимое.</source>
        <translation>The file &quot;%s&quot; was not read at start-up; writing was cancelled so that its contents are not lost.</translation>
    </message>
    <message>
        <source>Идет сбор статистики....</source>
        <translation>Collecting statistics....</translation>
    </message>
    <message>
        <source>Кол-во повторов</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>Список тиражей</source>
        <translation>Draw list</translation>
    </message>
    <message>
        <source>Совпадений: %d</source>
        <translation>Matches: %d</translation>
    </message>
    <message>
        <source>Фактическое распределение сумм (по тиражам)</source>
        <translation>Actual distribution of sums (by draws)</translation>
    </message>
    <message>
        <source>Теоретическое распределение сумм (по комбинациям)</source>
        <translation>Theoretical distribution of sums (by combinations)</translation>
    </message>
    <message>
        <source>Диапазон %d (от %s и выше по оси Y) - суммы %d-%d</source>
        <translation>Range %d (from %s up on the Y axis) - sums %d-%d</translation>
    </message>
    <message>
        <source>Анализ тиражей и построение графиков...</source>
        <translation>Analysing the draws and drawing the graphs...</translation>
    </message>
    <message>
        <source>всего %d методов</source>
        <translation>%d methods in all</translation>
    </message>
    <message>
        <source>Наиболее часто встречающееся значение</source>
        <translation>Most frequent value</translation>
    </message>
    <message>
        <source>Вы действительно хотите сбросить список избранных фильтров?</source>
        <translation>Do you really want to reset the list of favourite filters?</translation>
    </message>
    <message>
        <source>Некорректное значение: %s!&#xd;&#xd;Укажите любое число от 1 до 9</source>
        <translation>Invalid value: %s!&#xd;&#xd;Enter any number from 1 to 9</translation>
    </message>
    <message>
        <source>Обновление карты тиражей...</source>
        <translation>Updating the draw card...</translation>
    </message>
    <message>
        <source>Построение схемы выпадения номеров...</source>
        <translation>Building the layout of drawn numbers...</translation>
    </message>
    <message>
        <source>Построение статистики по дням недели...</source>
        <translation>Building the statistics by day of the week...</translation>
    </message>
    <message>
        <source>В выделенном диапазоне нет значений для фильтра!</source>
        <translation>The selected range holds no values for a filter!</translation>
    </message>
</context>
<context>
    <name>numvex::TCombsTab</name>
    <message>
        <source>Исключить указанное количество последних тиражей из списка комбинаций</source>
        <translation>Remove the given number of last draws from the combination list</translation>
    </message>
    <message>
        <source>[-] Тиражи</source>
        <translation>[-] Draws</translation>
    </message>
</context>
<context>
    <name>numvex::TDrawsTab</name>
    <message>
        <source>Смещение назад:</source>
        <translation>Offset back:</translation>
    </message>
    <message>
        <source>Смещение относительно последнего загруженного номера тиража</source>
        <translation>Offset from the last loaded draw number</translation>
    </message>
</context>
<context>
    <name>numvex::TFormAbout</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Версия программы: </source>
        <translation>Program version: </translation>
    </message>
</context>
<context>
    <name>numvex::TFormDraw</name>
    <message>
        <source>Номер тиража:</source>
        <translation>Draw number:</translation>
    </message>
    <message>
        <source>Выпавшие числа, разделенные точкой с запятой или запятой:</source>
        <translation>Drawn numbers, separated by semicolons or commas:</translation>
    </message>
    <message>
        <source>Дата и время тиража:</source>
        <translation>Draw date and time:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>numvex::TFormFirstRun</name>
    <message>
        <source>Справочная информация</source>
        <translation>Help information</translation>
    </message>
    <message>
        <source>Добро пожаловать в Numvex!

Слева находятся архив тиражей и список комбинаций, справа — статистика.
Выберите метод расчета на вкладке &quot;Статистика&quot;, нажмите &quot;Обновить&quot;, выделите значения и отфильтруйте список комбинаций кнопками &quot;Оставить выделенные&quot; (F7) или &quot;Удалить выделенные&quot; (Ctrl+F7). Кнопка &quot;Отменить&quot; возвращает список к предыдущему шагу.</source>
        <translation>Welcome to Numvex!

On the left are the draw archive and the combination list, on the right the statistics.
Choose a calculation method on the tab &quot;Statistics&quot;, press &quot;Refresh&quot;, select values and filter the combination list with the buttons &quot;Keep selected&quot; (F7) or &quot;Delete selected&quot; (Ctrl+F7). The button &quot;Undo&quot; returns the list to the previous step.</translation>
    </message>
    <message>
        <source>Открыть файл встроенной справочной системы</source>
        <translation>Open the built-in help file</translation>
    </message>
    <message>
        <source>Больше не показывать данный диалог</source>
        <translation>Do not show this dialog again</translation>
    </message>
</context>
<context>
    <name>numvex::TFormGenCombs</name>
    <message>
        <source>Создание нового списка комбинаций</source>
        <translation>New combination list</translation>
    </message>
    <message>
        <source>Список &quot;моих чисел&quot; через точку с запятой или имя файла для режима &quot;Загрузка из файла&quot;</source>
        <translation>List of &quot;my numbers&quot; separated by semicolons, or a file name for the mode &quot;Load from file&quot;</translation>
    </message>
    <message>
        <source>Выбор файла</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Сохранить эти параметры для генерации комбинаций &quot;по умолчанию&quot;</source>
        <translation>Save these parameters as the default for generating combinations</translation>
    </message>
    <message>
        <source>Режим генерации списка комбинаций:</source>
        <translation>Combination list generation mode:</translation>
    </message>
    <message>
        <source>Мои числа или имя файла для загрузки:</source>
        <translation>My numbers or file name to load:</translation>
    </message>
    <message>
        <source>Создать список возможных комбинаций</source>
        <translation>Create the list of possible combinations</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Файлы комбинаций (*.lcv)</source>
        <translation>Combination files (*.lcv)</translation>
    </message>
</context>
<context>
    <name>numvex::TFormInfo</name>
    <message>
        <source>Подробная информация</source>
        <translation>Detailed information</translation>
    </message>
    <message>
        <source>Количество столбцов:</source>
        <translation>Number of columns:</translation>
    </message>
    <message>
        <source>Свойство</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>numvex::TFormShredding</name>
    <message>
        <source>Методы шинковки</source>
        <translation>Shredding methods</translation>
    </message>
    <message>
        <source>Используемая формула</source>
        <translation>Formula in use</translation>
    </message>
    <message>
        <source>Количество используемых знаков после запятой</source>
        <translation>Number of decimal places in use</translation>
    </message>
    <message>
        <source>Формула %1:</source>
        <translation>Formula %1:</translation>
    </message>
    <message>
        <source>Используемые переменные:
n1, n2, n3, ..., nX - числа текущего тиража
p1, p2, p3, ..., pX - числа предыдущего тиража</source>
        <translation>Variables in use:
n1, n2, n3, ..., nX - numbers of the current draw
p1, p2, p3, ..., pX - numbers of the previous draw</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>numvex::TStatsTab</name>
    <message>
        <source>Количество тиражей, использующихся для расчета статистики</source>
        <translation>Number of draws used to compute the statistics</translation>
    </message>
    <message>
        <source>Вид расчета статистики</source>
        <translation>Kind of statistics</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Описание методики расчета</source>
        <translation>Description of the calculation method</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>numvex::TFormExpExcel</name>
    <message>
        <source>Файлы параметров экспорта (*.exp);;Все файлы (*)</source>
        <translation>Export parameter files (*.exp);;All files (*)</translation>
    </message>
    <message>
        <source>по левому краю</source>
        <translation>left</translation>
    </message>
    <message>
        <source>по правому краю</source>
        <translation>right</translation>
    </message>
    <message>
        <source>по центру</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>Экспорт в Microsoft Excel</source>
        <translation>Export to Microsoft Excel</translation>
    </message>
    <message>
        <source>Параметры листа</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Столбцы таблицы</source>
        <translation>Table columns</translation>
    </message>
    <message>
        <source>Сохранить параметры экспорта в файле конфигурации</source>
        <translation>Save the export parameters in the configuration file</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Переместить на одну строку вверх</source>
        <translation>Move one row up</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Переместить на одну строку вниз</source>
        <translation>Move one row down</translation>
    </message>
    <message>
        <source>Свойства</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Изменить свойства экспортируемого поля</source>
        <translation>Change the properties of the exported field</translation>
    </message>
    <message>
        <source>Загрузить из файла</source>
        <translation>Load from a file</translation>
    </message>
    <message>
        <source>Сохранить в файле</source>
        <translation>Save to a file</translation>
    </message>
    <message>
        <source>Добавить строку с датой и временем формирования отчета (экспорта).</source>
        <translation>Add a line with the date and time the report (export) was made.</translation>
    </message>
    <message>
        <source>Не устанавливать</source>
        <translation>Do not set</translation>
    </message>
    <message>
        <source>Книжная</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Альбомная</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Ориентация:</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>Базовый размер шрифта:</source>
        <translation>Base font size:</translation>
    </message>
    <message>
        <source>Наименование листа:</source>
        <translation>Sheet name:</translation>
    </message>
    <message>
        <source>Экспортировать все отображенные записи</source>
        <translation>Export all shown rows</translation>
    </message>
    <message>
        <source>Экспортировать выделенные записи</source>
        <translation>Export the selected rows</translation>
    </message>
    <message>
        <source>Число строк:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Выбрать папку для файлов отчетов</source>
        <translation>Choose the folder for report files</translation>
    </message>
    <message>
        <source>Наименование отчета:</source>
        <translation>Report title:</translation>
    </message>
    <message>
        <source>Дополнительные сведения:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source> Параметры листа Microsoft Excel </source>
        <translation> Microsoft Excel sheet </translation>
    </message>
    <message>
        <source> Режим передачи данных </source>
        <translation> Data transfer </translation>
    </message>
    <message>
        <source>Папка для файлов отчетов:</source>
        <translation>Folder for report files:</translation>
    </message>
    <message>
        <source>Наименование столбца</source>
        <translation>Column name</translation>
    </message>
    <message>
        <source>Выравнивание</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Физическое поле</source>
        <translation>Source field</translation>
    </message>
    <message>
        <source>Перечень экспортируемых полей:</source>
        <translation>Exported fields:</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Сохранение параметров экспорта в файле</source>
        <translation>Save or load the export parameters in a file</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Начать экспорт</source>
        <translation>Start the export</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Папка для файлов отчетов</source>
        <translation>Folder for report files</translation>
    </message>
</context>
<context>
    <name>numvex::TFormExpExcelParam</name>
    <message>
        <source>Параметры поля</source>
        <translation>Field properties</translation>
    </message>
    <message>
        <source>Заголовок столбца:</source>
        <translation>Column caption:</translation>
    </message>
    <message>
        <source>Выравнивание данных:</source>
        <translation>Data alignment:</translation>
    </message>
    <message>
        <source>Ширина:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>numvex::TFormFilter</name>
    <message>
        <source>&#xd;
&#xd;
Допустимые форматы:&#xd;
1 - одно значение&#xd;
1, 2, 3 - список значений через запятую&#xd;
1-10;2 - нижняя и верхняя граница диапазона; шаг изменения</source>
        <translation>&#xd;
&#xd;
Accepted forms:&#xd;
1 - one value&#xd;
1, 2, 3 - a list of values separated by commas&#xd;
1-10;2 - lower and upper bound of a range; step</translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Тип фильтра:</source>
        <translation>Filter type:</translation>
    </message>
    <message>
        <source>Количество тиражей для расчета статистики</source>
        <translation>Number of draws the statistics are computed over</translation>
    </message>
    <message>
        <source>Количество тиражей:</source>
        <translation>Number of draws:</translation>
    </message>
    <message>
        <source>Сортировать по столбцу:</source>
        <translation>Sort by column:</translation>
    </message>
    <message>
        <source>Сверху-вниз</source>
        <translation>Top down</translation>
    </message>
    <message>
        <source>Снизу-вверх</source>
        <translation>Bottom up</translation>
    </message>
    <message>
        <source>Направление:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Удалить выделенные</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>Оставить выделенные</source>
        <translation>Keep selected</translation>
    </message>
    <message>
        <source>Режим фильтра:</source>
        <translation>Filter mode:</translation>
    </message>
    <message>
        <source>Использовать режим одновременного выделения нескольких значений в списке</source>
        <translation>Select several values of the list at once</translation>
    </message>
    <message>
        <source>Режим выделения значений в списке статистики:</source>
        <translation>How values are selected in the statistics list:</translation>
    </message>
    <message>
        <source>Учитываемые значения глубины</source>
        <translation>Depth values taken into account</translation>
    </message>
    <message>
        <source>Значения:</source>
        <translation>Values:</translation>
    </message>
    <message>
        <source> Коэффициенты для расчета значений &quot;Вес&quot; </source>
        <translation> Coefficients of the &quot;Weight&quot; values </translation>
    </message>
    <message>
        <source>Использовать приведенные ниже коэффициенты для расчета значений &quot;Вес&quot;</source>
        <translation>Use the coefficients below for the &quot;Weight&quot; values</translation>
    </message>
    <message>
        <source>Количество:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Отклонение:</source>
        <translation>Deviation:</translation>
    </message>
    <message>
        <source>Глубина:</source>
        <translation>Depth:</translation>
    </message>
    <message>
        <source>Использовать значения в %</source>
        <translation>Use the values in %</translation>
    </message>
    <message>
        <source>Использовать абсолютные значения</source>
        <translation>Use absolute values</translation>
    </message>
    <message>
        <source>Остановка по:</source>
        <translation>Stop by:</translation>
    </message>
    <message>
        <source>Значение:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Введен некорректный диапазон значений!</source>
        <translation>The range of values is invalid!</translation>
    </message>
    <message>
        <source>Для данного вида статистики не доступен режим выделения по списку значений!</source>
        <translation>This kind of statistics cannot be selected by a list of values!</translation>
    </message>
    <message>
        <source>В режиме мультивыделения остановка сценария по количеству комбинаций или чисел не может быть выполнена!&#xd;Выберите другой способ останова.</source>
        <translation>With several values selected at once, the scenario cannot stop by the number of combinations or numbers!&#xd;Choose another way to stop.</translation>
    </message>
</context>
<context>
    <name>numvex::TFormGraph</name>
    <message>
        <source>Отображать метки на графиках</source>
        <translation>Show marks on the charts</translation>
    </message>
</context>
<context>
    <name>numvex::TFormMulti</name>
    <message>
        <source>Добавление мультиставки</source>
        <translation>Add a multi-stake</translation>
    </message>
    <message>
        <source>Номер тиража:</source>
        <translation>Draw number:</translation>
    </message>
    <message>
        <source>Количество тиражей:</source>
        <translation>Number of draws:</translation>
    </message>
</context>
<context>
    <name>numvex::TFormProgress</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Прервать операцию</source>
        <translation>Cancel the operation</translation>
    </message>
</context>
<context>
    <name>numvex::TFormProxy</name>
    <message>
        <source>Параметры proxy-сервера</source>
        <translation>Proxy server settings</translation>
    </message>
    <message>
        <source>Не использовать proxy-сервер</source>
        <translation>Do not use a proxy server</translation>
    </message>
    <message>
        <source>Автоматический поиск сервера (возможны задержки)</source>
        <translation>Find a server automatically (may be slow)</translation>
    </message>
    <message>
        <source>Ручной выбор proxy-сервера:</source>
        <translation>Use this proxy server:</translation>
    </message>
    <message>
        <source>Имя или адрес сервера</source>
        <translation>Server name or address</translation>
    </message>
    <message>
        <source>Имя пользователя (не обязательно)</source>
        <translation>User name (optional)</translation>
    </message>
    <message>
        <source>Пароль (не обязательно)</source>
        <translation>Password (optional)</translation>
    </message>
    <message>
        <source>Хранилище паролей системы недоступно: пароль будет действовать только до завершения работы программы.</source>
        <translation>The system password store is not available: the password is kept only until the program ends.</translation>
    </message>
    <message>
        <source>Имя или адрес сервера:</source>
        <translation>Server name or address:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Имя пользователя:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>numvex::TFormScript</name>
    <message>
        <source> Опции </source>
        <translation> Options </translation>
    </message>
    <message>
        <source>Комментарии (можно оставить пустым)</source>
        <translation>Comment (may be left empty)</translation>
    </message>
    <message>
        <source>Комментарии:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Начальный список комбинаций:</source>
        <translation>Initial combination list:</translation>
    </message>
    <message>
        <source>Исключить указанное количество тиражей из списка комбинаций перед применением фильтров</source>
        <translation>Remove this number of latest draws from the combination list before the filters</translation>
    </message>
    <message>
        <source>Кол-во тиражей:</source>
        <translation>Draws:</translation>
    </message>
    <message>
        <source>В случае неоднозначного результата после применения фильтров выполнить действие</source>
        <translation>What to do when the filters leave more than one combination</translation>
    </message>
    <message>
        <source>В случае неоднозначного результата после применения фильтров:</source>
        <translation>When the filters leave more than one combination:</translation>
    </message>
    <message>
        <source>Удалить все ставки перед выполнением (накопление только рейтинга)</source>
        <translation>Delete all stakes before running (accumulate the ratings only)</translation>
    </message>
    <message>
        <source>Только новые ставки (пропускать те ставки, которые уже есть в списке)</source>
        <translation>New stakes only (skip stakes already in the list)</translation>
    </message>
    <message>
        <source> Фильтры </source>
        <translation> Filters </translation>
    </message>
    <message>
        <source>Редактировать фильтр</source>
        <translation>Edit the filter</translation>
    </message>
    <message>
        <source>Фильтр %1:</source>
        <translation>Filter %1:</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
</context>
<context>
    <name>numvex::TFormStake</name>
    <message>
        <source>Добавление ставки</source>
        <translation>Add a stake</translation>
    </message>
    <message>
        <source>Номер первого тиража:</source>
        <translation>First draw number:</translation>
    </message>
    <message>
        <source>Количество тиражей:</source>
        <translation>Number of draws:</translation>
    </message>
    <message>
        <source>Числа ставки (через &quot;;&quot; или &quot;,&quot;):</source>
        <translation>Numbers of the stake (separated by &quot;;&quot; or &quot;,&quot;):</translation>
    </message>
    <message>
        <source>Сумма:</source>
        <translation>Amount:</translation>
    </message>
</context>
<context>
    <name>numvex::TFormStakeFilter</name>
    <message>
        <source>Удаление по условию</source>
        <translation>Delete by condition</translation>
    </message>
    <message>
        <source>Условие (количество совпадений):</source>
        <translation>Condition (number of matches):</translation>
    </message>
    <message>
        <source>Значение:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Удалить ставки</source>
        <translation>Delete stakes</translation>
    </message>
</context>
<context>
    <name>numvex::TFormTable</name>
    <message>
        <source>{...Выделенные комбинации...}</source>
        <translation>{...Selected combinations...}</translation>
    </message>
    <message>
        <source>Добавление регулярной ставки</source>
        <translation>Add a regular bet</translation>
    </message>
    <message>
        <source>Комментарий:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Использовать постоянную стартовую комбинацию:</source>
        <translation>Use a fixed starting combination:</translation>
    </message>
    <message>
        <source>Использовать данные предыдущего тиража</source>
        <translation>Use the previous draw</translation>
    </message>
    <message>
        <source>Шаг изменения элементов комбинации</source>
        <translation>Step of change of the combination numbers</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Введена некорректная комбинация!</source>
        <translation>The combination is invalid!</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
</context>
<context>
    <name>numvex::TRatingsTab</name>
    <message>
        <source>Экспорт рейтинга</source>
        <translation>Export ratings</translation>
    </message>
    <message>
        <source>CSV-файлы (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Пересчитать рейтинг по текущим данным</source>
        <translation>Recalculate the ratings from the current data</translation>
    </message>
    <message>
        <source>Экспорт в CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Рейтинг</source>
        <translation>Ratings</translation>
    </message>
</context>
<context>
    <name>numvex::TRegularsTab</name>
    <message>
        <source>Количество тестов</source>
        <translation>Number of tests</translation>
    </message>
    <message>
        <source>Укажите количество тестов:</source>
        <translation>Enter the number of tests:</translation>
    </message>
    <message>
        <source>Регулярная ставка</source>
        <translation>Regular bet</translation>
    </message>
</context>
<context>
    <name>numvex::TScenarioTab</name>
    <message>
        <source>Файлы сценариев (*.lsc)</source>
        <translation>Scenario files (*.lsc)</translation>
    </message>
    <message>
        <source>Количество тестов</source>
        <translation>Number of tests</translation>
    </message>
    <message>
        <source>Укажите количество тестов:</source>
        <translation>Enter the number of tests:</translation>
    </message>
    <message>
        <source>Создание новой строки</source>
        <translation>New line</translation>
    </message>
    <message>
        <source>Редактирование строки</source>
        <translation>Edit line</translation>
    </message>
    <message>
        <source>Ставок сделано: %1</source>
        <translation>Stakes placed: %1</translation>
    </message>
    <message>
        <source>Цикл: %1</source>
        <translation>Cycle: %1</translation>
    </message>
    <message>
        <source>Строка: %1</source>
        <translation>Line: %1</translation>
    </message>
    <message>
        <source>Ставок: %1</source>
        <translation>Stakes: %1</translation>
    </message>
</context>
<context>
    <name>numvex::TStakeDialog</name>
    <message>
        <source>Комментарий:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>numvex::TStakesTab</name>
    <message>
        <source>Ставка</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>Случайная</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Выделенные</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>По условию</source>
        <translation>By condition</translation>
    </message>
    <message>
        <source>Профит по тиражам</source>
        <translation>Profit by draw</translation>
    </message>
    <message>
        <source>Ставки</source>
        <translation>Stakes</translation>
    </message>
</context>
<context>
    <name>numvex::TStatClass</name>
    <message>
        <source>Переходы чисел между 2 тиражами без учета позиции</source>
        <translation>Transitions of numbers between 2 draws, position ignored</translation>
    </message>
    <message>
        <source>Переходы чисел между 2 тиражами с учетом позиции</source>
        <translation>Transitions of numbers between 2 draws, by position</translation>
    </message>
    <message>
        <source>Переходы чисел между 2 тиражами в %d позиции</source>
        <translation>Transitions of numbers between 2 draws at position %d</translation>
    </message>
    <message>
        <source>Переходы чисел между 3 тиражами с учетом позиции</source>
        <translation>Transitions of numbers between 3 draws, by position</translation>
    </message>
    <message>
        <source>Переходы чисел между 3 тиражами в %d позиции</source>
        <translation>Transitions of numbers between 3 draws at position %d</translation>
    </message>
    <message>
        <source>Переходы каналов между 2 тиражами без учета позиции</source>
        <translation>Transitions of channels between 2 draws, position ignored</translation>
    </message>
    <message>
        <source>Переходы каналов между 2 тиражами с учетом позиции</source>
        <translation>Transitions of channels between 2 draws, by position</translation>
    </message>
    <message>
        <source>Переходы каналов между 2 тиражами в %d позиции</source>
        <translation>Transitions of channels between 2 draws at position %d</translation>
    </message>
    <message>
        <source>Переходы каналов между 3 тиражами с учетом позиции</source>
        <translation>Transitions of channels between 3 draws, by position</translation>
    </message>
    <message>
        <source>Переходы каналов между 3 тиражами в %d позиции</source>
        <translation>Transitions of channels between 3 draws at position %d</translation>
    </message>
    <message>
        <source>Переходы кол-ва чисел в %d канале между 2 тиражами</source>
        <translation>Transitions of the count of numbers in channel %d between 2 draws</translation>
    </message>
    <message>
        <source>Переходы кол-ва чисел в %d канале между 3 тиражами</source>
        <translation>Transitions of the count of numbers in channel %d between 3 draws</translation>
    </message>
    <message>
        <source>Переходы чисел в пределах каналов (все)</source>
        <translation>Transitions of numbers within channels (all)</translation>
    </message>
    <message>
        <source>Переходы чисел в пределах каналов (N-M, удачные)</source>
        <translation>Transitions of numbers within channels (N-M, successful)</translation>
    </message>
    <message>
        <source>Переходы чисел в пределах каналов (N-0, не удачные)</source>
        <translation>Transitions of numbers within channels (N-0, unsuccessful)</translation>
    </message>
    <message>
        <source>Переходы чисел в пределах каналов (количество)</source>
        <translation>Transitions of numbers within channels (count)</translation>
    </message>
    <message>
        <source>Переходы сегментов между 2 тиражами без учета позиции</source>
        <translation>Transitions of segments between 2 draws, position ignored</translation>
    </message>
    <message>
        <source>Переходы сегментов между 2 тиражами с учетом позиции</source>
        <translation>Transitions of segments between 2 draws, by position</translation>
    </message>
    <message>
        <source>Переходы сегментов между 2 тиражами в %d позиции</source>
        <translation>Transitions of segments between 2 draws at position %d</translation>
    </message>
    <message>
        <source>Переходы сегментов между 3 тиражами с учетом позиции</source>
        <translation>Transitions of segments between 3 draws, by position</translation>
    </message>
    <message>
        <source>Переходы сегментов между 3 тиражами в %d позиции</source>
        <translation>Transitions of segments between 3 draws at position %d</translation>
    </message>
    <message>
        <source>Переходы кол-ва чисел в %d сегменте между 2 тиражами</source>
        <translation>Transitions of the count of numbers in segment %d between 2 draws</translation>
    </message>
    <message>
        <source>Переходы кол-ва чисел в %d сегменте между 3 тиражами</source>
        <translation>Transitions of the count of numbers in segment %d between 3 draws</translation>
    </message>
    <message>
        <source>Каналы</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Количество чисел в канале</source>
        <translation>Count of numbers in a channel</translation>
    </message>
    <message>
        <source>Количество каналов в тираже</source>
        <translation>Count of channels in a draw</translation>
    </message>
    <message>
        <source>Сочетания из 2 каналов по всем числам тиража</source>
        <translation>Combinations of 2 channels over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 3 каналов по всем числам тиража</source>
        <translation>Combinations of 3 channels over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 4 каналов по всем числам тиража</source>
        <translation>Combinations of 4 channels over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 2 каналов по соседним числам</source>
        <translation>Combinations of 2 channels over adjacent numbers</translation>
    </message>
    <message>
        <source>Сочетания из 3 каналов по соседним числам</source>
        <translation>Combinations of 3 channels over adjacent numbers</translation>
    </message>
    <message>
        <source>Сочетания из 4 каналов по соседним числам</source>
        <translation>Combinations of 4 channels over adjacent numbers</translation>
    </message>
    <message>
        <source>Количество чисел в %0:d канале</source>
        <translation>Count of numbers in channel %0:d</translation>
    </message>
    <message>
        <source>Сочетания из 2 чисел по всем числам тиража</source>
        <translation>Combinations of 2 numbers over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 3 чисел по всем числам тиража</source>
        <translation>Combinations of 3 numbers over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 4 чисел по всем числам тиража</source>
        <translation>Combinations of 4 numbers over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 2 соседних чисел тиража</source>
        <translation>Combinations of 2 adjacent numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 3 соседних чисел тиража</source>
        <translation>Combinations of 3 adjacent numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 4 соседних чисел тиража</source>
        <translation>Combinations of 4 adjacent numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 2-х чисел тиража начиная с %0:d позиции</source>
        <translation>Combinations of 2 numbers of a draw from position %0:d</translation>
    </message>
    <message>
        <source>Сочетания из 3-х чисел тиража начиная с %0:d позиции</source>
        <translation>Combinations of 3 numbers of a draw from position %0:d</translation>
    </message>
    <message>
        <source>Сочетания из 4-х чисел тиража начиная с %0:d позиции</source>
        <translation>Combinations of 4 numbers of a draw from position %0:d</translation>
    </message>
    <message>
        <source>Сочетания из 2 чисел тиража по возрастанию</source>
        <translation>Combinations of 2 numbers of a draw in ascending order</translation>
    </message>
    <message>
        <source>Сочетания из 3 чисел тиража по возрастанию</source>
        <translation>Combinations of 3 numbers of a draw in ascending order</translation>
    </message>
    <message>
        <source>Сочетания из 4 чисел тиража по возрастанию</source>
        <translation>Combinations of 4 numbers of a draw in ascending order</translation>
    </message>
    <message>
        <source>Все разности между соседними позициями</source>
        <translation>All differences between adjacent positions</translation>
    </message>
    <message>
        <source>Максимальная разность между соседними позициями</source>
        <translation>Largest difference between adjacent positions</translation>
    </message>
    <message>
        <source>Разность между минимальным и максимальным числом</source>
        <translation>Difference between the smallest and the largest number</translation>
    </message>
    <message>
        <source>Одинаковые разности между соседними позициями</source>
        <translation>Equal differences between adjacent positions</translation>
    </message>
    <message>
        <source>Количество одинаковых разностей между соседними позициями</source>
        <translation>Count of equal differences between adjacent positions</translation>
    </message>
    <message>
        <source>Сочетания из 2 разностей между числами</source>
        <translation>Combinations of 2 differences between numbers</translation>
    </message>
    <message>
        <source>Сочетания из 3 разностей между числами</source>
        <translation>Combinations of 3 differences between numbers</translation>
    </message>
    <message>
        <source>Сочетания из 4 разностей между числами</source>
        <translation>Combinations of 4 differences between numbers</translation>
    </message>
    <message>
        <source>Число Халвара 1 (только разность)</source>
        <translation>Halvar number 1 (difference only)</translation>
    </message>
    <message>
        <source>Число Халвара 2 (разность + сложение, если {0,1})</source>
        <translation>Halvar number 2 (difference + addition if {0,1})</translation>
    </message>
    <message>
        <source>Числа Халвара 3 (динамический, только фильтр)</source>
        <translation>Halvar numbers 3 (dynamic, filter only)</translation>
    </message>
    <message>
        <source>Столбцы матрицы (не пустые)</source>
        <translation>Matrix columns (not empty)</translation>
    </message>
    <message>
        <source>Строки матрицы (не пустые)</source>
        <translation>Matrix rows (not empty)</translation>
    </message>
    <message>
        <source>Количество чисел в столбце матрицы</source>
        <translation>Count of numbers in a matrix column</translation>
    </message>
    <message>
        <source>Количество чисел в строке матрицы</source>
        <translation>Count of numbers in a matrix row</translation>
    </message>
    <message>
        <source>Количество не пустых столбцов в матрице</source>
        <translation>Count of non-empty matrix columns</translation>
    </message>
    <message>
        <source>Количество не пустых строк в матрице</source>
        <translation>Count of non-empty matrix rows</translation>
    </message>
    <message>
        <source>Сочетания столбцов матрицы</source>
        <translation>Combinations of matrix columns</translation>
    </message>
    <message>
        <source>Сочетания строк матрицы</source>
        <translation>Combinations of matrix rows</translation>
    </message>
    <message>
        <source>Столбцы матрицы со смежными числами</source>
        <translation>Matrix columns with neighbouring numbers</translation>
    </message>
    <message>
        <source>Строки матрицы со смежными числами</source>
        <translation>Matrix rows with neighbouring numbers</translation>
    </message>
    <message>
        <source>Количество столбцов матрицы со смежными числами</source>
        <translation>Count of matrix columns with neighbouring numbers</translation>
    </message>
    <message>
        <source>Количество строк матрицы со смежными числами</source>
        <translation>Count of matrix rows with neighbouring numbers</translation>
    </message>
    <message>
        <source>Сочетания из 2 столбцов по всем числам тиража</source>
        <translation>Combinations of 2 columns over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 3 столбцов по всем числам тиража</source>
        <translation>Combinations of 3 columns over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 4 столбцов по всем числам тиража</source>
        <translation>Combinations of 4 columns over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 2 столбцов по соседним числам</source>
        <translation>Combinations of 2 columns over adjacent numbers</translation>
    </message>
    <message>
        <source>Сочетания из 3 столбцов по соседним числам</source>
        <translation>Combinations of 3 columns over adjacent numbers</translation>
    </message>
    <message>
        <source>Сочетания из 4 столбцов по соседним числам</source>
        <translation>Combinations of 4 columns over adjacent numbers</translation>
    </message>
    <message>
        <source>Сочетания из 2 строк по всем числам тиража</source>
        <translation>Combinations of 2 rows over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 3 строк по всем числам тиража</source>
        <translation>Combinations of 3 rows over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 4 строк по всем числам тиража</source>
        <translation>Combinations of 4 rows over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 2 строк по соседним числам</source>
        <translation>Combinations of 2 rows over adjacent numbers</translation>
    </message>
    <message>
        <source>Сочетания из 3 строк по соседним числам</source>
        <translation>Combinations of 3 rows over adjacent numbers</translation>
    </message>
    <message>
        <source>Сочетания из 4 строк по соседним числам</source>
        <translation>Combinations of 4 rows over adjacent numbers</translation>
    </message>
    <message>
        <source>Количество чисел в %0:d столбце матрицы</source>
        <translation>Count of numbers in matrix column %0:d</translation>
    </message>
    <message>
        <source>Количество чисел в %0:d строке матрицы</source>
        <translation>Count of numbers in matrix row %0:d</translation>
    </message>
    <message>
        <source>Числа тиража</source>
        <translation>Draw numbers</translation>
    </message>
    <message>
        <source>Цифры тиража</source>
        <translation>Draw digits</translation>
    </message>
    <message>
        <source>Количество четных чисел в тираже (Ч:Н)</source>
        <translation>Count of even numbers in a draw (E:O)</translation>
    </message>
    <message>
        <source>Четные и нечетные числа в тираже (Чн..нЧ)</source>
        <translation>Even and odd numbers in a draw (Eo..oE)</translation>
    </message>
    <message>
        <source>Количество чисел из первой половины диапазона (1П:2П)</source>
        <translation>Count of numbers from the first half of the range (1H:2H)</translation>
    </message>
    <message>
        <source>Числа из первой половины диапазона (12..12)</source>
        <translation>Numbers from the first half of the range (12..12)</translation>
    </message>
    <message>
        <source>Количество простых чисел (П:С)</source>
        <translation>Count of prime numbers (P:C)</translation>
    </message>
    <message>
        <source>Простые и составные числа (ПС..СП)</source>
        <translation>Prime and composite numbers (PC..CP)</translation>
    </message>
    <message>
        <source>Число в %0:d позиции тиража</source>
        <translation>Number at position %0:d of a draw</translation>
    </message>
    <message>
        <source>Extra (Bonus, Star...) - число (!без фильтра!)</source>
        <translation>Extra (Bonus, Star...) number (no filter!)</translation>
    </message>
    <message>
        <source>Периоды повторения чисел</source>
        <translation>Repeat periods of numbers</translation>
    </message>
    <message>
        <source>Периоды повторения каналов</source>
        <translation>Repeat periods of channels</translation>
    </message>
    <message>
        <source>Периоды повторения сегментов</source>
        <translation>Repeat periods of segments</translation>
    </message>
    <message>
        <source>Повторяющиеся числа в 2-х тиражах подряд</source>
        <translation>Numbers repeated in 2 draws in a row</translation>
    </message>
    <message>
        <source>Повторяющиеся числа в 3-х тиражах подряд</source>
        <translation>Numbers repeated in 3 draws in a row</translation>
    </message>
    <message>
        <source>Повторяющиеся числа не более чем в 2-х тиражах</source>
        <translation>Numbers repeated in no more than 2 draws</translation>
    </message>
    <message>
        <source>Повторяющиеся числа в 2-х тиражах через 1 тираж(а)</source>
        <translation>Numbers repeated in 2 draws 1 draw apart</translation>
    </message>
    <message>
        <source>Повторяющиеся числа в 2-х тиражах через 2 тираж(а)</source>
        <translation>Numbers repeated in 2 draws 2 draws apart</translation>
    </message>
    <message>
        <source>Повторяющиеся числа в 2-х тиражах через 3 тираж(а)</source>
        <translation>Numbers repeated in 2 draws 3 draws apart</translation>
    </message>
    <message>
        <source>Данные предыдущего тиража + 1</source>
        <translation>Previous draw + 1</translation>
    </message>
    <message>
        <source>Данные предыдущего тиража - 1</source>
        <translation>Previous draw - 1</translation>
    </message>
    <message>
        <source>Данные предыдущего тиража + 2</source>
        <translation>Previous draw + 2</translation>
    </message>
    <message>
        <source>Данные предыдущего тиража - 2</source>
        <translation>Previous draw - 2</translation>
    </message>
    <message>
        <source>Количество повторов в 2-х тиражах подряд</source>
        <translation>Count of repeats in 2 draws in a row</translation>
    </message>
    <message>
        <source>Количество повторов в 3-х тиражах подряд</source>
        <translation>Count of repeats in 3 draws in a row</translation>
    </message>
    <message>
        <source>Количество повторов не более чем в 2-х тиражах</source>
        <translation>Count of repeats in no more than 2 draws</translation>
    </message>
    <message>
        <source>Количество повторов в 2-х тиражах через 1 тираж(а)</source>
        <translation>Count of repeats in 2 draws 1 draw apart</translation>
    </message>
    <message>
        <source>Количество повторов в 2-х тиражах через 2 тираж(а)</source>
        <translation>Count of repeats in 2 draws 2 draws apart</translation>
    </message>
    <message>
        <source>Количество повторов в 2-х тиражах через 3 тираж(а)</source>
        <translation>Count of repeats in 2 draws 3 draws apart</translation>
    </message>
    <message>
        <source>Количество совпадений &quot;значений + 1&quot;</source>
        <translation>Count of matches of &quot;values + 1&quot;</translation>
    </message>
    <message>
        <source>Количество совпадений &quot;значений - 1&quot;</source>
        <translation>Count of matches of &quot;values - 1&quot;</translation>
    </message>
    <message>
        <source>Количество совпадений &quot;значений + 2&quot;</source>
        <translation>Count of matches of &quot;values + 2&quot;</translation>
    </message>
    <message>
        <source>Количество совпадений &quot;значений - 2&quot;</source>
        <translation>Count of matches of &quot;values - 2&quot;</translation>
    </message>
    <message>
        <source>Сегменты матрицы</source>
        <translation>Matrix segments</translation>
    </message>
    <message>
        <source>Количество чисел в сегменте матрицы</source>
        <translation>Count of numbers in a matrix segment</translation>
    </message>
    <message>
        <source>Количество не пустых сегментов в матрице</source>
        <translation>Count of non-empty matrix segments</translation>
    </message>
    <message>
        <source>Сочетания из 2 сегментов по всем числам тиража</source>
        <translation>Combinations of 2 segments over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 3 сегментов по всем числам тиража</source>
        <translation>Combinations of 3 segments over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 4 сегментов по всем числам тиража</source>
        <translation>Combinations of 4 segments over all numbers of a draw</translation>
    </message>
    <message>
        <source>Сочетания из 2 сегментов по соседним числам</source>
        <translation>Combinations of 2 segments over adjacent numbers</translation>
    </message>
    <message>
        <source>Сочетания из 3 сегментов по соседним числам</source>
        <translation>Combinations of 3 segments over adjacent numbers</translation>
    </message>
    <message>
        <source>Сочетания из 4 сегментов по соседним числам</source>
        <translation>Combinations of 4 segments over adjacent numbers</translation>
    </message>
    <message>
        <source>Количество чисел в %0:d сегменте матрицы</source>
        <translation>Count of numbers in matrix segment %0:d</translation>
    </message>
    <message>
        <source>Длина последовательности в тираже</source>
        <translation>Length of a run in a draw</translation>
    </message>
    <message>
        <source>Количество последовательностей в тираже</source>
        <translation>Count of runs in a draw</translation>
    </message>
    <message>
        <source>Макс. длина последовательности в тираже</source>
        <translation>Longest run in a draw</translation>
    </message>
    <message>
        <source>Повторы чисел в нескольких тиражах подряд</source>
        <translation>Numbers repeated over several draws in a row</translation>
    </message>
    <message>
        <source>Интервалы между повторениями чисел</source>
        <translation>Intervals between repeats of numbers</translation>
    </message>
    <message>
        <source>Повторы каналов в нескольких тиражах подряд</source>
        <translation>Channels repeated over several draws in a row</translation>
    </message>
    <message>
        <source>Интервалы между повторениями каналов</source>
        <translation>Intervals between repeats of channels</translation>
    </message>
    <message>
        <source>Повторы сегментов в нескольких тиражах подряд</source>
        <translation>Segments repeated over several draws in a row</translation>
    </message>
    <message>
        <source>Интервалы между повторениями сегментов</source>
        <translation>Intervals between repeats of segments</translation>
    </message>
    <message>
        <source>Метод шинковки %0:d: %%s</source>
        <translation>Shredding method %0:d: %%s</translation>
    </message>
    <message>
        <source>Сумма тиража: все значения</source>
        <translation>Draw sum: all values</translation>
    </message>
    <message>
        <source>Сумма тиража: диапазон %d (1/3)</source>
        <translation>Draw sum: range %d (1/3)</translation>
    </message>
    <message>
        <source>Сумма тиража: диапазон %d (1/2)</source>
        <translation>Draw sum: range %d (1/2)</translation>
    </message>
    <message>
        <source>Сумма тиража: диапазон %d (2/3)</source>
        <translation>Draw sum: range %d (2/3)</translation>
    </message>
    <message>
        <source>Сумма тиража: изменения (точно)</source>
        <translation>Draw sum: changes (exact)</translation>
    </message>
    <message>
        <source>Сумма тиража: изменения (диапазон)</source>
        <translation>Draw sum: changes (range)</translation>
    </message>
    <message>
        <source>Сумма тиража: направление изменения</source>
        <translation>Draw sum: direction of change</translation>
    </message>
    <message>
        <source>Сумма тиража: только четные</source>
        <translation>Draw sum: even numbers only</translation>
    </message>
    <message>
        <source>Сумма тиража: только простые</source>
        <translation>Draw sum: prime numbers only</translation>
    </message>
    <message>
        <source>Сумма двух чисел тиража равна третьему числу</source>
        <translation>The sum of two numbers of a draw equals a third</translation>
    </message>
    <message>
        <source>Сумма чисел тиража</source>
        <translation>Sum of the draw numbers</translation>
    </message>
    <message>
        <source>Разности между числами тиража</source>
        <translation>Differences between the draw numbers</translation>
    </message>
    <message>
        <source>Каналы (группы чисел)</source>
        <translation>Channels (groups of numbers)</translation>
    </message>
    <message>
        <source>Матрица тиража</source>
        <translation>Draw matrix</translation>
    </message>
    <message>
        <source>Сегменты матрицы тиража</source>
        <translation>Segments of the draw matrix</translation>
    </message>
    <message>
        <source>Последовательности чисел в одном тираже</source>
        <translation>Runs of numbers within one draw</translation>
    </message>
    <message>
        <source>Повторяющиеся числа в нескольких тиражах</source>
        <translation>Numbers repeated over several draws</translation>
    </message>
    <message>
        <source>Серии (цепочки) значений</source>
        <translation>Series (chains) of values</translation>
    </message>
    <message>
        <source>Периоды повторения значений</source>
        <translation>Repeat periods of values</translation>
    </message>
    <message>
        <source>Переходы (изменения) значений между тиражами</source>
        <translation>Transitions (changes) of values between draws</translation>
    </message>
    <message>
        <source>Характеристическое число Халвара</source>
        <translation>Halvar characteristic number</translation>
    </message>
    <message>
        <source>Методы шинковки</source>
        <translation>Shredding methods</translation>
    </message>
</context>
<context>
    <name>numvex::TSystemsItemModel</name>
    <message>
        <source>Числа</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Блок</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Комбинаций</source>
        <translation>Combinations</translation>
    </message>
    <message>
        <source>Дата создания</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>numvex::TSystemsTab</name>
    <message>
        <source>Добавление системы</source>
        <translation>Add a system</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt *.dat);;Все файлы (*)</source>
        <translation>Text files (*.txt *.dat);;All files (*)</translation>
    </message>
</context>
<context>
    <name>numvex::TFormConfig</name>
    <message>
        <source>Параметры системы</source>
        <translation>System parameters</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save the changes</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отменить изменения и закрыть окно</source>
        <translation>Discard the changes and close the window</translation>
    </message>
    <message>
        <source>Стоимость одной ставки</source>
        <translation>The price of one stake</translation>
    </message>
    <message>
        <source>Стоимость ставки:</source>
        <translation>Stake price:</translation>
    </message>
    <message>
        <source>Максимально допустимая расширенная ставка</source>
        <translation>The largest allowed extended stake</translation>
    </message>
    <message>
        <source>Расширенная ставка:</source>
        <translation>Extended stake:</translation>
    </message>
    <message>
        <source>Совпадений</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Сумма выигрыша</source>
        <translation>Prize amount</translation>
    </message>
    <message>
        <source>Размеры выигрышей:</source>
        <translation>Prize amounts:</translation>
    </message>
    <message>
        <source> Коэффициенты для поля &quot;Вес&quot; </source>
        <translation> Factors for the &quot;Weight&quot; field </translation>
    </message>
    <message>
        <source>Количество:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Отклонение:</source>
        <translation>Deviation:</translation>
    </message>
    <message>
        <source>Глубина:</source>
        <translation>Depth:</translation>
    </message>
    <message>
        <source>Коэффициент пересчета значения столбца &quot;Количество&quot; в значение вычисляемого столбца &quot;Вес&quot;</source>
        <translation>Factor that converts the value of the &quot;Count&quot; column into the computed &quot;Weight&quot; column</translation>
    </message>
    <message>
        <source>Коэффициент пересчета значения столбца &quot;Отклонение&quot; в значение вычисляемого столбца &quot;Вес&quot;</source>
        <translation>Factor that converts the value of the &quot;Deviation&quot; column into the computed &quot;Weight&quot; column</translation>
    </message>
    <message>
        <source>Коэффициент пересчета значения столбца &quot;Глубина&quot; в значение вычисляемого столбца &quot;Вес&quot;</source>
        <translation>Factor that converts the value of the &quot;Depth&quot; column into the computed &quot;Weight&quot; column</translation>
    </message>
    <message>
        <source>Использовать значения в %</source>
        <translation>Use the values in %</translation>
    </message>
    <message>
        <source>При расчетах использовать значения в процентах</source>
        <translation>Use percentages in the calculations</translation>
    </message>
    <message>
        <source>Использовать абсолютные значения</source>
        <translation>Use absolute values</translation>
    </message>
    <message>
        <source>Преобразовывать отрицательные значения в положительные</source>
        <translation>Turn negative values into positive ones</translation>
    </message>
    <message>
        <source>Количество столбцов</source>
        <translation>Number of columns</translation>
    </message>
    <message>
        <source>Количество строк</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>Размер матрицы:</source>
        <translation>Matrix size:</translation>
    </message>
    <message>
        <source>Сегменты матрицы:</source>
        <translation>Matrix segments:</translation>
    </message>
    <message>
        <source>Ширина канала</source>
        <translation>Channel width</translation>
    </message>
    <message>
        <source>Размер канала:</source>
        <translation>Channel size:</translation>
    </message>
</context>
<context>
    <name>numvex::TFormManager</name>
    <message>
        <source>Менеджер избранных методов расчета статистики</source>
        <translation>Manager of favourite statistics methods</translation>
    </message>
    <message>
        <source>Отметьте методы расчета статистики, которые Вы хотите использовать:</source>
        <translation>Check the statistics methods you want to use:</translation>
    </message>
    <message>
        <source> Параметры вывода наименований в списках методов расчета статистики </source>
        <translation> How names are shown in the lists of statistics methods </translation>
    </message>
    <message>
        <source>Сортировать списки по названию метода</source>
        <translation>Sort the lists by method name</translation>
    </message>
    <message>
        <source>Отображать идентификатор группы { xxx } перед названием метода</source>
        <translation>Show the group id { xxx } before the method name</translation>
    </message>
    <message>
        <source>Отображать особенности метода [ YYY ] после названия метода</source>
        <translation>Show the method&apos;s features [ YYY ] after the method name</translation>
    </message>
    <message>
        <source>Переименование</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Введите наименование фильтра:</source>
        <translation>Enter the filter name:</translation>
    </message>
    <message>
        <source>Наименования фильтров (*.flt)</source>
        <translation>Filter names (*.flt)</translation>
    </message>
</context>
<context>
    <name>numvex::TFormRepeats</name>
    <message>
        <source>Количество повторов в зависимости от тиража</source>
        <translation>Number of repeats by draw</translation>
    </message>
    <message>
        <source>Тиражей:</source>
        <translation>Draws:</translation>
    </message>
    <message>
        <source>Количество тиражей, использующихся для расчета статистики</source>
        <translation>Number of draws used to compute the statistics</translation>
    </message>
    <message>
        <source>Глубина:</source>
        <translation>Depth:</translation>
    </message>
    <message>
        <source>Количество тиражей, просматриваемых &quot;в глубину&quot; для поиска совпадений</source>
        <translation>Number of draws looked through &quot;in depth&quot; to find matches</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
</context>
<context>
    <name>numvex::TGraphsTab</name>
    <message>
        <source>Количество тиражей, использующихся для построения графиков</source>
        <translation>Number of draws used to draw the graphs</translation>
    </message>
    <message>
        <source>Тип графика</source>
        <translation>Graph type</translation>
    </message>
    <message>
        <source>Отображать метки на графике</source>
        <translation>Show labels on the graph</translation>
    </message>
</context>
<context>
    <name>numvex::TLayoutTab</name>
    <message>
        <source>Количество тиражей, использующихся для расчета статистики</source>
        <translation>Number of draws used to compute the statistics</translation>
    </message>
    <message>
        <source>Количество тиражей, использующихся для расчета статистики в списке %1</source>
        <translation>Number of draws used to compute the statistics in list %1</translation>
    </message>
    <message>
        <source>Кол-во</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>numvex::TWeekTab</name>
    <message>
        <source>Количество тиражей, использующихся для расчета статистики</source>
        <translation>Number of draws used to compute the statistics</translation>
    </message>
</context>
</TS>
