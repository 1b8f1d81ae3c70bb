-- The server packages' functions and procedures, answering as the embedded suite's. A package
-- member SCHEMA.PACKAGE.MEMBER is the function schema.package__member. The session's company
-- is the setting norva.codigo_empresa; the session's user is the login role.

-- Starts a session as the embedded suite does at log-in: in the given company, else the user's
-- start company.
CREATE FUNCTION norva.inicia_sessao(p_empresa numeric DEFAULT NULL) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_empresa numeric := p_empresa;
BEGIN
    IF v_empresa IS NULL THEN
        SELECT codigo_empresa INTO v_empresa FROM norva.usuario
         WHERE nome_usuario = session_user;
    END IF;
    PERFORM set_config('norva.codigo_empresa', coalesce(v_empresa::text, ''), false);
END
$$;

CREATE FUNCTION norva.pkg_norva__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT nullif(current_setting('norva.codigo_empresa', true), '')::numeric
$$;

-- The rights of the session's user in the payment-method program (9065); NULL when none is
-- recorded.
CREATE FUNCTION norva.direito_usuario(p_direito text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_programa CONSTANT numeric := 9065;
    v_linha norva.usuario_programa%ROWTYPE;
BEGIN
    SELECT * INTO v_linha FROM norva.usuario_programa
     WHERE nome_usuario = session_user AND numero_programa = v_programa;
    RETURN CASE p_direito
        WHEN 'NO_INSERT' THEN v_linha.no_insert
        WHEN 'NO_UPDATE' THEN v_linha.no_update
        WHEN 'NO_DELETE' THEN v_linha.no_delete
    END;
END
$$;

CREATE FUNCTION norva.pkg_norva__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT norva.direito_usuario('NO_INSERT') $$;
CREATE FUNCTION norva.pkg_norva__get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT norva.direito_usuario('NO_UPDATE') $$;
CREATE FUNCTION norva.pkg_norva__get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT norva.direito_usuario('NO_DELETE') $$;

-- SQLite's GLOB, which the error patterns are written in: * any text, ? one character, [...]
-- a set; case-sensitive, and * crosses line breaks.
CREATE FUNCTION norva.glob_corresponde(p_padrao text, p_texto text) RETURNS boolean
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_regex text := '';
    v_char text;
    v_em_conjunto boolean := false;
BEGIN
    FOR i IN 1 .. length(p_padrao) LOOP
        v_char := substr(p_padrao, i, 1);
        IF v_em_conjunto THEN
            v_regex := v_regex || CASE WHEN v_char = '\' THEN '\\' ELSE v_char END;
            v_em_conjunto := v_char <> ']';
        ELSIF v_char = '*' THEN
            v_regex := v_regex || '.*';
        ELSIF v_char = '?' THEN
            v_regex := v_regex || '.';
        ELSIF v_char = '[' THEN
            v_regex := v_regex || '[';
            v_em_conjunto := true;
        ELSIF v_char ~ '[\\.^$|()+{}\]]' THEN
            v_regex := v_regex || '\' || v_char;
        ELSE
            v_regex := v_regex || v_char;
        END IF;
    END LOOP;
    RETURN p_texto ~ ('^(' || v_regex || ')$');
END
$$;

CREATE FUNCTION norva.pkg_erro__mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_linha record;
BEGIN
    IF p_mensagem IS NULL THEN
        RETURN NULL;
    END IF;
    FOR v_linha IN SELECT padrao, mensagem FROM norva.mensagem_erro ORDER BY id_mensagem_erro
    LOOP
        IF norva.glob_corresponde(v_linha.padrao, p_mensagem) THEN
            RETURN v_linha.mensagem;
        END IF;
    END LOOP;
    RETURN p_mensagem;
END
$$;

-- Package state of PKG_INCONSISTENCIA_CONTABIL: the accounting problems of a write that failed,
-- kept until GRAVA_INCONSISTENCIA records them. As Oracle's package variables it belongs to the
-- session and outlives the failed write's rollback, which neither a table nor a setting does;
-- PL/Perl's %_SHARED does.
CREATE FUNCTION norva_fis.inconsistencia_pendente_guarda(p_linha jsonb) RETURNS void
LANGUAGE plperl AS $$
    push @{ $_SHARED{norva_inconsistencias} }, $_[0];
    return;
$$;

CREATE FUNCTION norva_fis.inconsistencia_pendente_lista() RETURNS SETOF jsonb
LANGUAGE plperl AS $$
    return $_SHARED{norva_inconsistencias} || [];
$$;

CREATE FUNCTION norva_fis.inconsistencia_pendente_zera() RETURNS void
LANGUAGE plperl AS $$
    $_SHARED{norva_inconsistencias} = [];
    return;
$$;

CREATE PROCEDURE norva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO norva_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT (p ->> 'empresa')::numeric, (p ->> 'data')::oracle.date, (p ->> 'chave')::numeric,
           'FORMA DE PAGAMENTO PDV', p ->> 'documento', p ->> 'descricao'
      FROM norva_fis.inconsistencia_pendente_lista() p;
END
$$;

CREATE PROCEDURE norva_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM norva_fis.inconsistencia_pendente_zera();
END
$$;

-- A number as the embedded suite writes it into texts: whole numbers without decimals.
CREATE FUNCTION norva_fis.numero_texto(p_numero numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_numero = trunc(p_numero) AND abs(p_numero) < 1e15
                THEN trunc(p_numero)::bigint::text
                ELSE to_char(p_numero, 'FM999999999999990.000000') END
$$;

-- Online accounting books a payment method's receipts on its bank history's account in every
-- company; a history booked online without an account fails the write, marked CTB_ONLINE.
CREATE FUNCTION norva_fis.pkg_contabilizacao_online__contabiliza_forma_pagamento(
    p_id numeric, p_codigo numeric, p_historico numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_descricao_historico text;
    v_historico text;
    v_codigo text := norva_fis.numero_texto(p_codigo);
    v_agora text := to_char(localtimestamp(0), 'YYYY-MM-DD HH24:MI:SS');
    v_empresas numeric[];
    v_empresa numeric;
BEGIN
    IF p_historico IS NULL THEN
        RETURN;
    END IF;
    SELECT coalesce(descricao, '') INTO v_descricao_historico FROM norva_fin.historico_bancario
     WHERE codigo_historico_bancario = p_historico AND contabiliza_online = 1
       AND (codigo_conta_contabil IS NULL OR codigo_conta_contabil = '');
    IF NOT FOUND THEN
        RETURN;
    END IF;
    v_historico := norva_fis.numero_texto(p_historico) || ' - ' || v_descricao_historico;
    SELECT array_agg(codigo_empresa ORDER BY codigo_empresa) INTO v_empresas
      FROM norva_fis.empresa;
    IF v_empresas IS NULL THEN
        v_empresas := ARRAY[norva.pkg_norva__get_empresa()];
    END IF;
    FOREACH v_empresa IN ARRAY v_empresas LOOP
        PERFORM norva_fis.inconsistencia_pendente_guarda(jsonb_build_object(
            'empresa', v_empresa, 'data', v_agora, 'chave', p_id, 'documento', v_codigo,
            'descricao', 'Histórico Bancário ' || v_historico
                || ' sem Conta Contábil para a contabilização on-line da Forma de Pagamento '
                || v_codigo
                || coalesce(' na Empresa ' || norva_fis.numero_texto(v_empresa), '') || '.'));
    END LOOP;
    RAISE EXCEPTION USING MESSAGE =
        'ORA-20100: CTB_ONLINE - Inconsistências na contabilização on-line da Forma de '
        || 'Pagamento ' || v_codigo || ': Histórico Bancário ' || v_historico
        || ' sem Conta Contábil.';
END
$$;

-- Oracle's texts for the constraints of FORMA_PAGAMENTO, checked in the embedded suite's order
-- so the error translation sees what a real server says. The constraints of 10-schema.sql stay
-- the guard against two sessions saving at once; their server errors carry the same SQLSTATEs
-- as these.
CREATE FUNCTION norva_pdv.tr_forma_pagamento() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_nulo text;
    v_id_antigo numeric := CASE WHEN TG_OP = 'UPDATE' THEN OLD.id_forma_pagamento END;
BEGIN
    v_nulo := CASE
        WHEN NEW.id_forma_pagamento IS NULL THEN 'ID_FORMA_PAGAMENTO'
        WHEN NEW.codigo_forma_pagamento IS NULL THEN 'CODIGO_FORMA_PAGAMENTO'
        WHEN NEW.descricao IS NULL THEN 'DESCRICAO'
        WHEN NEW.tipo_pagamento IS NULL THEN 'TIPO_PAGAMENTO'
    END;
    IF v_nulo IS NOT NULL AND TG_OP = 'INSERT' THEN
        RAISE EXCEPTION USING ERRCODE = 'not_null_violation', MESSAGE =
            'ORA-01400: cannot insert NULL into ("NORVA_PDV"."FORMA_PAGAMENTO"."' || v_nulo
            || '")';
    ELSIF v_nulo IS NOT NULL THEN
        RAISE EXCEPTION USING ERRCODE = 'not_null_violation', MESSAGE =
            'ORA-01407: cannot update ("NORVA_PDV"."FORMA_PAGAMENTO"."' || v_nulo
            || '") to NULL';
    END IF;
    IF EXISTS (SELECT 1 FROM norva_pdv.forma_pagamento
                WHERE id_forma_pagamento = NEW.id_forma_pagamento
                  AND id_forma_pagamento IS DISTINCT FROM v_id_antigo) THEN
        RAISE EXCEPTION USING ERRCODE = 'unique_violation', CONSTRAINT = 'pk_forma_pagamento',
            MESSAGE = 'ORA-00001: unique constraint (NORVA_PDV.PK_FORMA_PAGAMENTO) violated';
    END IF;
    IF EXISTS (SELECT 1 FROM norva_pdv.forma_pagamento
                WHERE codigo_forma_pagamento = NEW.codigo_forma_pagamento
                  AND id_forma_pagamento IS DISTINCT FROM v_id_antigo) THEN
        RAISE EXCEPTION USING ERRCODE = 'unique_violation',
            CONSTRAINT = 'uk_forma_pagamento_codigo', MESSAGE =
            'ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_CODIGO) violated';
    END IF;
    IF NEW.tipo_pagamento IN (7, 8) AND EXISTS (
            SELECT 1 FROM norva_pdv.forma_pagamento
             WHERE tipo_pagamento = NEW.tipo_pagamento
               AND id_forma_pagamento IS DISTINCT FROM v_id_antigo) THEN
        RAISE EXCEPTION USING ERRCODE = 'unique_violation',
            CONSTRAINT = 'uk_forma_pagamento_tipo', MESSAGE =
            'ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_TIPO) violated';
    END IF;
    PERFORM norva_pdv.exige_pai(NEW.id_especie_cobranca IS NULL OR EXISTS (
        SELECT 1 FROM norva_fin.especie_cobranca
         WHERE id_especie_cobranca = NEW.id_especie_cobranca), 'FK_FORMA_PAGAMENTO_ESPECIE');
    PERFORM norva_pdv.exige_pai(NEW.codigo_tipo_baixa IS NULL OR EXISTS (
        SELECT 1 FROM norva_fin.tipo_baixa
         WHERE codigo_tipo_baixa = NEW.codigo_tipo_baixa), 'FK_FORMA_PAGAMENTO_TIPO_BAIXA');
    PERFORM norva_pdv.exige_pai(NEW.codigo_historico_bancario IS NULL OR EXISTS (
        SELECT 1 FROM norva_fin.historico_bancario
         WHERE codigo_historico_bancario = NEW.codigo_historico_bancario),
        'FK_FORMA_PAGAMENTO_HISTORICO');
    PERFORM norva_fis.pkg_contabilizacao_online__contabiliza_forma_pagamento(
        NEW.id_forma_pagamento, NEW.codigo_forma_pagamento, NEW.codigo_historico_bancario);
    RETURN NEW;
END
$$;

CREATE FUNCTION norva_pdv.exige_pai(p_existe boolean, p_constraint text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT p_existe THEN
        RAISE EXCEPTION USING ERRCODE = 'foreign_key_violation',
            CONSTRAINT = lower(p_constraint), MESSAGE =
            'ORA-02291: integrity constraint (NORVA_PDV.' || p_constraint
            || ') violated - parent key not found';
    END IF;
END
$$;

CREATE TRIGGER tr_forma_pagamento_biu BEFORE INSERT OR UPDATE ON norva_pdv.forma_pagamento
    FOR EACH ROW EXECUTE FUNCTION norva_pdv.tr_forma_pagamento();
