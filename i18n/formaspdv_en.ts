<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>GuardProgress</name>
    <message>
        <source>Verificando os PDVs</source>
        <translation>Checking the PDVs</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Verificando o PDV %1 da empresa %2.
Faltam %3 de %4 PDVs.</source>
        <translation>Checking PDV %1 of company %2.
%3 of %4 PDVs left.</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you want to save the record?</translation>
    </message>
    <message>
        <source>F_DetailGrid5</source>
        <translation>F_DetailGrid5</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Report </translation>
    </message>
    <message>
        <source>EntryGrid5</source>
        <translation>EntryGrid5</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Alters the current record</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints a checking report</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TF_FormaPagamentoPDV</name>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_FormaPagamentoPDVDetalhe</name>
    <message>
        <source>Detalhes Forma de Pagamento</source>
        <translation>Payment Method Details</translation>
    </message>
    <message>
        <source>Dinheiro</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>Duplicata</source>
        <translation>Trade Bill</translation>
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
        <translation>Bank Slip</translation>
    </message>
    <message>
        <source>Cartão</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>A Prazo</source>
        <translation>On Credit</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tipo Pagamento</source>
        <translation>Payment Kind</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection Species</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Write-off Type</translation>
    </message>
    <message>
        <source>Histórico Bancário</source>
        <translation>Bank History</translation>
    </message>
    <message>
        <source>Meio Pagamento SEFAZ</source>
        <translation>SEFAZ Payment Means</translation>
    </message>
    <message>
        <source>Descrição Meio Pagamento</source>
        <translation>Payment Means Description</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Liquida Título na Data de Emissão</source>
        <translation>Settle on the Issue Date</translation>
    </message>
    <message>
        <source>Incluir no Movimento Bancário de Fechamento</source>
        <translation>Include in the Closing Bank Movement</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches the contents of the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lowe&amp;r case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lowe&amp;r case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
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
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>dialogs::JanelaPesquisa</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>formapagamento::Pesquisas</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Cheque Pré-Datado</source>
        <translation>Post-Dated Cheque</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <source>A Vista</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Desconto Folha</source>
        <translation>Payroll Deduction</translation>
    </message>
    <message>
        <source>Conversão</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Nota Promissória</source>
        <translation>Promissory Note</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Sequence </source>
        <translation>Sequence </translation>
    </message>
    <message>
        <source> não existe!</source>
        <translation> does not exist!</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>texts::forma_pagamento</name>
    <message>
        <source>É necessário informar uma Descrição !</source>
        <translation>A Description must be given!</translation>
    </message>
    <message>
        <source>É necessário informar um Tipo de Pagamento !</source>
        <translation>A Payment Type must be given!</translation>
    </message>
    <message>
        <source>É necessário informar uma Espécie de Cobrança !</source>
        <translation>A Collection Species must be given!</translation>
    </message>
    <message>
        <source>É necessário informar o Código Sefaz !</source>
        <translation>The Sefaz Code must be given!</translation>
    </message>
    <message>
        <source>Atenção! O Código Sefaz não poderá ser menor que 5 para este Tipo de Pagamento.</source>
        <translation>Attention! The Sefaz Code cannot be less than 5 for this Payment Type.</translation>
    </message>
    <message>
        <source>Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!</source>
        <translation>Attention! When the Sefaz Payment Means 99 - Others is selected, the Payment Means Description must be given on the NF-e tab! Please check!</translation>
    </message>
    <message>
        <source>Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente de &quot;OUTROS&quot;! Por favor, verifique!</source>
        <translation>Attention! The Payment Means Description must have at least 2 characters and must be different from &quot;OUTROS&quot;! Please check!</translation>
    </message>
    <message>
        <source>Atenção! A Descrição do Meio de Pagamento deverá ser diferente de &quot;OUTROS&quot;! Por favor, verifique!</source>
        <translation>Attention! The Payment Means Description must be different from &quot;OUTROS&quot;! Please check!</translation>
    </message>
    <message>
        <source>O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no 
Cadastro de Parâmetros na aba Movimentação Caixa.
Para o tipo ABERTURA na Empresa: </source>
        <translation>The Bank History Given For the Payment Method is Already Given in the 
Parameters Register on the Cash Movement tab.
For the type OPENING in Company: </translation>
    </message>
    <message>
        <source>O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no 
Cadastro de Parâmetros na aba Movimentação Caixa.
Para o tipo FECHAMENTO na Empresa: </source>
        <translation>The Bank History Given For the Payment Method is Already Given in the 
Parameters Register on the Cash Movement tab.
For the type CLOSING in Company: </translation>
    </message>
    <message>
        <source>O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no 
Cadastro de Parâmetros na aba Movimentação Caixa.
Para o tipo SANGRIA na Empresa: </source>
        <translation>The Bank History Given For the Payment Method is Already Given in the 
Parameters Register on the Cash Movement tab.
For the type WITHDRAWAL in Company: </translation>
    </message>
    <message>
        <source>O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no 
Cadastro de Parâmetros na aba Movimentação Caixa.
Para o tipo SUPRIMENTO na Empresa: </source>
        <translation>The Bank History Given For the Payment Method is Already Given in the 
Parameters Register on the Cash Movement tab.
For the type SUPPLY in Company: </translation>
    </message>
    <message>
        <source>Já existe um registro com o mesmo Tipo de Pagamento. Por favor, verifique.</source>
        <translation>A record with the same Payment Type already exists. Please check.</translation>
    </message>
    <message>
        <source>É necessário informar o Tipo Baixa !</source>
        <translation>The Write-off Type must be given!</translation>
    </message>
    <message>
        <source>Exclusão não Permitida !
Registro Padrão do Sistema.</source>
        <translation>Deletion not Allowed!
System Default Record.</translation>
    </message>
    <message>
        <source>Espécie de Cobrança não localizada!
Verifique se o código foi digitado corretamente.</source>
        <translation>Collection Species not found!
Check that the code was typed correctly.</translation>
    </message>
    <message>
        <source>Tipo Baixa Inválido!
O Tipo de Baixa informado deve ser do Tipo &quot;Banco&quot; ou &quot;Cancelamento&quot; e Operação igual a &quot;Contas a Receber&quot;.</source>
        <translation>Invalid Write-off Type!
The Write-off Type given must be of Type &quot;Bank&quot; or &quot;Cancellation&quot; and Operation &quot;Accounts Receivable&quot;.</translation>
    </message>
    <message>
        <source>Tipo Baixa Inválido!
O Tipo de Baixa informado deve ser do Tipo Cheque.</source>
        <translation>Invalid Write-off Type!
The Write-off Type given must be of Type Cheque.</translation>
    </message>
    <message>
        <source>Histórico Bancário inválido!
O Histórico informado deve ser da Espécie do Tipo Crédito e que não esteja configurado para gerar Crédito Indefinido.</source>
        <translation>Invalid Bank History!
The History given must be of a Credit Type Species and not set to generate Undefined Credit.</translation>
    </message>
    <message>
        <source>&lt;Descrição Espécie Cobrança&gt;</source>
        <translation>&lt;Collection Species Description&gt;</translation>
    </message>
    <message>
        <source>&lt;Descrição Tipo Baixa&gt;</source>
        <translation>&lt;Write-off Type Description&gt;</translation>
    </message>
    <message>
        <source>&lt;Descrição Histórico Bancário&gt;</source>
        <translation>&lt;Bank History Description&gt;</translation>
    </message>
</context>
<context>
    <name>texts::gravacao</name>
    <message>
        <source>Este registro foi alterado por outro usuário depois que você o abriu.
Suas alterações não foram gravadas. A tela mostra agora o registro como está gravado: se necessário, altere-o novamente.</source>
        <translation>This record was changed by another user after you opened it.
Your changes were not saved. The screen now shows the record as it is saved: change it again if needed.</translation>
    </message>
    <message>
        <source>Este registro foi excluído por outro usuário depois que você o abriu.
Suas alterações não foram gravadas.</source>
        <translation>This record was deleted by another user after you opened it.
Your changes were not saved.</translation>
    </message>
    <message>
        <source>Este registro foi alterado por outro usuário depois que você o abriu.
Ele não foi excluído. A lista mostra agora o registro como está gravado: se necessário, exclua-o novamente.</source>
        <translation>This record was changed by another user after you opened it.
It was not deleted. The list now shows the record as it is saved: delete it again if needed.</translation>
    </message>
    <message>
        <source>Este registro já foi excluído por outro usuário.</source>
        <translation>This record was already deleted by another user.</translation>
    </message>
</context>
<context>
    <name>texts::pdv</name>
    <message>
        <source>Operação não permitida! Já existe Caixa Aberto no PDV Online! Para alterar os dados é necessário que todos os &quot;Caixas&quot; estejam fechados!</source>
        <translation>Operation not allowed! There is an Open Cash Register on the Online PDV! To change the data all &quot;Cash Registers&quot; must be closed!</translation>
    </message>
    <message>
        <source>Operação não permitida! Webservice do PDV fora de operação! Para alterar os dados é necessário que o WebServie esteja Ativo!</source>
        <translation>Operation not allowed! The PDV web service is not operating! To change the data the web service must be Active!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe Caixa Aberto no PDV Offline! Para alterar os dados é necessário que todos os &quot;Caixas&quot; estejam fechados!</source>
        <translation>Operation not allowed! There is an Open Cash Register on the Offline PDV! To change the data all &quot;Cash Registers&quot; must be closed!</translation>
    </message>
    <message>
        <source>
PDV: </source>
        <translation>
PDV: </translation>
    </message>
    <message>
        <source> Empresa:</source>
        <translation> Company:</translation>
    </message>
</context>
<context>
    <name>ui::Mensagens</name>
    <message>
        <source> Atenção </source>
        <translation> Attention </translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirm</translation>
    </message>
</context>
</TS>
