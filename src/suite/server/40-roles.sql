-- The suite's users are server roles, members of norva_usuario, which holds the rights on the
-- suite's tables; the server checks their passwords. Roles belong to the whole cluster, so
-- several suites on one server share them. NORVA.USUARIO keeps each user's start company and
-- NORVA.USUARIO_PROGRAMA the rights per program, as in the embedded suite.

DO $$
BEGIN
    CREATE ROLE norva_usuario NOLOGIN;
EXCEPTION
    WHEN duplicate_object OR unique_violation THEN
        NULL;  -- another suite on this server made it
END
$$;

GRANT USAGE ON SCHEMA norva, norva_pdv, norva_fin, norva_fis TO norva_usuario;
GRANT SELECT, INSERT, UPDATE, DELETE
    ON ALL TABLES IN SCHEMA norva_pdv, norva_fin, norva_fis TO norva_usuario;
GRANT SELECT ON ALL TABLES IN SCHEMA norva TO norva_usuario;
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA norva_pdv, norva_fin, norva_fis TO norva_usuario;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA norva, norva_pdv, norva_fin, norva_fis
    TO norva_usuario;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA norva, norva_pdv, norva_fin, norva_fis
    TO norva_usuario;

-- Creates the user's role when missing (a new user needs a password), then applies what is
-- given; a NULL leaves that setting as it is. Oracle folds unquoted user names to upper case,
-- and so do the roles' names. Pass the password as a SCRAM verifier (libpq's
-- PQencryptPasswordConn) so the clear text never reaches the server; the server stores either
-- form only as a verifier. Run by a role that may create roles.
CREATE PROCEDURE norva.altera_usuario(
    p_nome text, p_senha text DEFAULT NULL, p_empresa numeric DEFAULT NULL,
    p_no_insert numeric DEFAULT NULL, p_no_update numeric DEFAULT NULL,
    p_no_delete numeric DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    v_nome text := upper(btrim(p_nome));
    v_programa CONSTANT numeric := 9065;
BEGIN
    IF v_nome IS NULL OR v_nome = '' THEN
        RAISE EXCEPTION 'a user needs a name';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = v_nome) THEN
        IF p_senha IS NULL THEN
            RAISE EXCEPTION 'user % does not exist; a new user needs a password', v_nome;
        END IF;
        EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE norva_usuario', v_nome, p_senha);
    ELSE
        IF p_senha IS NOT NULL THEN
            EXECUTE format('ALTER ROLE %I PASSWORD %L', v_nome, p_senha);
        END IF;
        EXECUTE format('GRANT norva_usuario TO %I', v_nome);
    END IF;
    INSERT INTO norva.usuario (nome_usuario) VALUES (v_nome) ON CONFLICT DO NOTHING;
    IF p_empresa IS NOT NULL THEN
        UPDATE norva.usuario SET codigo_empresa = p_empresa WHERE nome_usuario = v_nome;
    END IF;
    IF coalesce(p_no_insert, p_no_update, p_no_delete) IS NOT NULL THEN
        INSERT INTO norva.usuario_programa (nome_usuario, numero_programa)
        VALUES (v_nome, v_programa) ON CONFLICT DO NOTHING;
        UPDATE norva.usuario_programa
           SET no_insert = coalesce(p_no_insert, no_insert),
               no_update = coalesce(p_no_update, no_update),
               no_delete = coalesce(p_no_delete, no_delete)
         WHERE nome_usuario = v_nome AND numero_programa = v_programa;
    END IF;
END
$$;
REVOKE ALL ON PROCEDURE norva.altera_usuario FROM PUBLIC, norva_usuario;
