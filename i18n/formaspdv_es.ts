<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>GuardProgress</name>
    <message>
        <source>Verificando os PDVs</source>
        <translation>Verificando los PDV</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Verificando o PDV %1 da empresa %2.
Faltam %3 de %4 PDVs.</source>
        <translation>Verificando el PDV %1 de la empresa %2.
Faltan %3 de %4 PDV.</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>¿Desea grabar el registro?</translation>
    </message>
    <message>
        <source>F_DetailGrid5</source>
        <translation>F_DetailGrid5</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
    <message>
        <source>EntryGrid5</source>
        <translation>EntryGrid5</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TF_FormaPagamentoPDV</name>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_FormaPagamentoPDVDetalhe</name>
    <message>
        <source>Detalhes Forma de Pagamento</source>
        <translation>Detalles Forma de Pago</translation>
    </message>
    <message>
        <source>Dinheiro</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>Vale</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Duplicata</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Boleto</source>
        <translation>Boleto</translation>
    </message>
    <message>
        <source>Cartão</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>A Prazo</source>
        <translation>A Plazo</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Tipo Pagamento</source>
        <translation>Tipo de Pago</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie de Cobro</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo de Baja</translation>
    </message>
    <message>
        <source>Histórico Bancário</source>
        <translation>Histórico Bancario</translation>
    </message>
    <message>
        <source>Meio Pagamento SEFAZ</source>
        <translation>Medio de Pago SEFAZ</translation>
    </message>
    <message>
        <source>Descrição Meio Pagamento</source>
        <translation>Descripción Medio de Pago</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Liquida Título na Data de Emissão</source>
        <translation>Liquida Título en la Fecha de Emisión</translation>
    </message>
    <message>
        <source>Incluir no Movimento Bancário de Fechamento</source>
        <translation>Incluir en el Movimiento Bancario de Cierre</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>dialogs::JanelaPesquisa</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
</context>
<context>
    <name>formapagamento::Pesquisas</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Cheque Pré-Datado</source>
        <translation>Cheque Diferido</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelación</translation>
    </message>
    <message>
        <source>A Vista</source>
        <translation>Al Contado</translation>
    </message>
    <message>
        <source>Desconto Folha</source>
        <translation>Descuento en Nómina</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Pagaré</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Sequence </source>
        <translation>Secuencia </translation>
    </message>
    <message>
        <source> não existe!</source>
        <translation> no existe!</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del ordenador local.</translation>
    </message>
</context>
<context>
    <name>texts::forma_pagamento</name>
    <message>
        <source>É necessário informar uma Descrição !</source>
        <translation>¡Es necesario informar una Descripción!</translation>
    </message>
    <message>
        <source>É necessário informar um Tipo de Pagamento !</source>
        <translation>¡Es necesario informar un Tipo de Pago!</translation>
    </message>
    <message>
        <source>É necessário informar uma Espécie de Cobrança !</source>
        <translation>¡Es necesario informar una Especie de Cobro!</translation>
    </message>
    <message>
        <source>É necessário informar o Código Sefaz !</source>
        <translation>¡Es necesario informar el Código Sefaz!</translation>
    </message>
    <message>
        <source>Atenção! O Código Sefaz não poderá ser menor que 5 para este Tipo de Pagamento.</source>
        <translation>¡Atención! El Código Sefaz no puede ser menor que 5 para este Tipo de Pago.</translation>
    </message>
    <message>
        <source>Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!</source>
        <translation>¡Atención! ¡Cuando se selecciona el Medio de Pago Sefaz igual a 99 - Otros, es necesario informar la Descripción del Medio de Pago en la pestaña NF-e! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente de &quot;OUTROS&quot;! Por favor, verifique!</source>
        <translation>¡Atención! ¡La Descripción del Medio de Pago debe tener como mínimo 2 posiciones y debe ser diferente de &quot;OUTROS&quot;! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! A Descrição do Meio de Pagamento deverá ser diferente de &quot;OUTROS&quot;! Por favor, verifique!</source>
        <translation>¡Atención! ¡La Descripción del Medio de Pago debe ser diferente de &quot;OUTROS&quot;! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no 
Cadastro de Parâmetros na aba Movimentação Caixa.
Para o tipo ABERTURA na Empresa: </source>
        <translation>El Histórico Bancario Informado Para la Forma de Pago ya Existe Informado en el 
Catastro de Parámetros en la pestaña Movimiento de Caja.
Para el tipo APERTURA en la Empresa: </translation>
    </message>
    <message>
        <source>O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no 
Cadastro de Parâmetros na aba Movimentação Caixa.
Para o tipo FECHAMENTO na Empresa: </source>
        <translation>El Histórico Bancario Informado Para la Forma de Pago ya Existe Informado en el 
Catastro de Parámetros en la pestaña Movimiento de Caja.
Para el tipo CIERRE en la Empresa: </translation>
    </message>
    <message>
        <source>O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no 
Cadastro de Parâmetros na aba Movimentação Caixa.
Para o tipo SANGRIA na Empresa: </source>
        <translation>El Histórico Bancario Informado Para la Forma de Pago ya Existe Informado en el 
Catastro de Parámetros en la pestaña Movimiento de Caja.
Para el tipo RETIRO en la Empresa: </translation>
    </message>
    <message>
        <source>O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no 
Cadastro de Parâmetros na aba Movimentação Caixa.
Para o tipo SUPRIMENTO na Empresa: </source>
        <translation>El Histórico Bancario Informado Para la Forma de Pago ya Existe Informado en el 
Catastro de Parámetros en la pestaña Movimiento de Caja.
Para el tipo SUMINISTRO en la Empresa: </translation>
    </message>
    <message>
        <source>Já existe um registro com o mesmo Tipo de Pagamento. Por favor, verifique.</source>
        <translation>Ya existe un registro con el mismo Tipo de Pago. Por favor, verifique.</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo Baixa !</source>
        <translation>¡Es necesario informar el Tipo de Baja!</translation>
    </message>
    <message>
        <source>Exclusão não Permitida !
Registro Padrão do Sistema.</source>
        <translation>¡Borrado no Permitido!
Registro Estándar del Sistema.</translation>
    </message>
    <message>
        <source>Espécie de Cobrança não localizada!
Verifique se o código foi digitado corretamente.</source>
        <translation>¡Especie de Cobro no encontrada!
Verifique si el código fue digitado correctamente.</translation>
    </message>
    <message>
        <source>Tipo Baixa Inválido!
O Tipo de Baixa informado deve ser do Tipo &quot;Banco&quot; ou &quot;Cancelamento&quot; e Operação igual a &quot;Contas a Receber&quot;.</source>
        <translation>¡Tipo de Baja Inválido!
El Tipo de Baja informado debe ser del Tipo &quot;Banco&quot; o &quot;Cancelación&quot; y Operación igual a &quot;Cuentas a Cobrar&quot;.</translation>
    </message>
    <message>
        <source>Tipo Baixa Inválido!
O Tipo de Baixa informado deve ser do Tipo Cheque.</source>
        <translation>¡Tipo de Baja Inválido!
El Tipo de Baja informado debe ser del Tipo Cheque.</translation>
    </message>
    <message>
        <source>Histórico Bancário inválido!
O Histórico informado deve ser da Espécie do Tipo Crédito e que não esteja configurado para gerar Crédito Indefinido.</source>
        <translation>¡Histórico Bancario inválido!
El Histórico informado debe ser de la Especie del Tipo Crédito y no estar configurado para generar Crédito Indefinido.</translation>
    </message>
    <message>
        <source>&lt;Descrição Espécie Cobrança&gt;</source>
        <translation>&lt;Descripción Especie Cobro&gt;</translation>
    </message>
    <message>
        <source>&lt;Descrição Tipo Baixa&gt;</source>
        <translation>&lt;Descripción Tipo Baja&gt;</translation>
    </message>
    <message>
        <source>&lt;Descrição Histórico Bancário&gt;</source>
        <translation>&lt;Descripción Histórico Bancario&gt;</translation>
    </message>
</context>
<context>
    <name>texts::gravacao</name>
    <message>
        <source>Este registro foi alterado por outro usuário depois que você o abriu.
Suas alterações não foram gravadas. A tela mostra agora o registro como está gravado: se necessário, altere-o novamente.</source>
        <translation>Este registro fue modificado por otro usuario después de que usted lo abrió.
Sus cambios no fueron grabados. La pantalla muestra ahora el registro como está grabado: si es necesario, modifíquelo nuevamente.</translation>
    </message>
    <message>
        <source>Este registro foi excluído por outro usuário depois que você o abriu.
Suas alterações não foram gravadas.</source>
        <translation>Este registro fue borrado por otro usuario después de que usted lo abrió.
Sus cambios no fueron grabados.</translation>
    </message>
    <message>
        <source>Este registro foi alterado por outro usuário depois que você o abriu.
Ele não foi excluído. A lista mostra agora o registro como está gravado: se necessário, exclua-o novamente.</source>
        <translation>Este registro fue modificado por otro usuario después de que usted lo abrió.
No fue borrado. La lista muestra ahora el registro como está grabado: si es necesario, bórrelo nuevamente.</translation>
    </message>
    <message>
        <source>Este registro já foi excluído por outro usuário.</source>
        <translation>Este registro ya fue borrado por otro usuario.</translation>
    </message>
</context>
<context>
    <name>texts::pdv</name>
    <message>
        <source>Operação não permitida! Já existe Caixa Aberto no PDV Online! Para alterar os dados é necessário que todos os &quot;Caixas&quot; estejam fechados!</source>
        <translation>¡Operación no permitida! ¡Ya existe una Caja Abierta en el PDV Online! ¡Para alterar los datos es necesario que todas las &quot;Cajas&quot; estén cerradas!</translation>
    </message>
    <message>
        <source>Operação não permitida! Webservice do PDV fora de operação! Para alterar os dados é necessário que o WebServie esteja Ativo!</source>
        <translation>¡Operación no permitida! ¡Webservice del PDV fuera de operación! ¡Para alterar los datos es necesario que el WebService esté Activo!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe Caixa Aberto no PDV Offline! Para alterar os dados é necessário que todos os &quot;Caixas&quot; estejam fechados!</source>
        <translation>¡Operación no permitida! ¡Ya existe una Caja Abierta en el PDV Offline! ¡Para alterar los datos es necesario que todas las &quot;Cajas&quot; estén cerradas!</translation>
    </message>
    <message>
        <source>
PDV: </source>
        <translation>
PDV: </translation>
    </message>
    <message>
        <source> Empresa:</source>
        <translation> Empresa:</translation>
    </message>
</context>
<context>
    <name>ui::Mensagens</name>
    <message>
        <source> Atenção </source>
        <translation> Atención </translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
</TS>
