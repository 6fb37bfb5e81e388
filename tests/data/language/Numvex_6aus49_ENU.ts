<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
    <message>
        <source>Комбинаций: %n из %0:d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
