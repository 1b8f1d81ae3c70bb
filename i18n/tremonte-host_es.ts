<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>HostWindow</name>
    <message>
        <source>Tremonte Retaguarda</source>
        <translation>Tremonte Retaguardia</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Senha de %1:</source>
        <translation>Contraseña de %1:</translation>
    </message>
    <message>
        <source>&amp;Cadastros</source>
        <translation>&amp;Catastros</translation>
    </message>
    <message>
        <source>Formas de Pagamento PDV</source>
        <translation>Formas de Pago PDV</translation>
    </message>
    <message>
        <source>Formas de Pagamento PDV (não modal)</source>
        <translation>Formas de Pago PDV (no modal)</translation>
    </message>
    <message>
        <source>Sai&amp;r</source>
        <translation>Sali&amp;r</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
</TS>
