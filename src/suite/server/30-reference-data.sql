-- The reference data every suite holds: the NF-e payment-means codes and the error-message
-- patterns, most specific first.

INSERT INTO norva_fin.meio_pagamento_nfe (codigo, descricao) VALUES
    ('01', 'Dinheiro'),
    ('02', 'Cheque'),
    ('03', 'Cartão de Crédito'),
    ('04', 'Cartão de Débito'),
    ('05', 'Cartão da Loja (Private Label), Crediário Digital, Outros Crediários'),
    ('10', 'Vale Alimentação'),
    ('11', 'Vale Refeição'),
    ('12', 'Vale Presente'),
    ('13', 'Vale Combustível'),
    ('14', 'Duplicata Mercantil'),
    ('15', 'Boleto Bancário'),
    ('16', 'Depósito Bancário'),
    ('17', 'Pagamento Instantâneo (PIX) – Dinâmico'),
    ('18', 'Transferência bancária, Carteira Digital'),
    ('19', 'Programa de fidelidade, Cashback, Crédito Virtual'),
    ('20', 'Pagamento Instantâneo (PIX) – Estático'),
    ('21', 'Crédito em Loja'),
    ('22', 'Pagamento Eletrônico não Informado – falha de hardware do sistema emissor'),
    ('90', 'Sem pagamento'),
    ('91', 'Pagamento Posterior'),
    ('99', 'Outros');

INSERT INTO norva.mensagem_erro (id_mensagem_erro, padrao, mensagem) VALUES
    (1, '*ORA-00001*UK_FORMA_PAGAMENTO_CODIGO*',
     E'Já existe uma Forma de Pagamento com este código.\nInforme outro código e grave novamente.'),
    (2, '*ORA-00001*UK_FORMA_PAGAMENTO_TIPO*',
     E'Já existe uma Forma de Pagamento do tipo Voucher ou Ticket.\nSó é permitida uma Forma de '
     'Pagamento de cada um desses tipos.'),
    (3, '*ORA-00001*',
     E'Registro duplicado: já existe um registro com estes dados.\nVerifique as informações e '
     'grave novamente.'),
    (4, '*ORA-02291*',
     E'Registro relacionado não encontrado.\nVerifique se os códigos informados estão '
     'cadastrados.'),
    (5, '*ORA-02292*',
     'O registro não pode ser excluído, pois existem outros registros que dependem dele.'),
    (6, '*ORA-01400*',
     E'Existe um campo obrigatório que não foi informado.\nPreencha todos os campos '
     'obrigatórios e grave novamente.'),
    (7, '*ORA-01407*',
     E'Existe um campo obrigatório que não foi informado.\nPreencha todos os campos '
     'obrigatórios e grave novamente.'),
    (8, '*ORA-00054*',
     E'O registro está sendo alterado por outro usuário.\nAguarde alguns instantes e tente '
     'novamente.'),
    (9, '*database is locked*',
     E'O registro está sendo alterado por outro usuário.\nAguarde alguns instantes e tente '
     'novamente.'),
    (10, '*ORA-01017*', 'Usuário ou senha inválidos.');
