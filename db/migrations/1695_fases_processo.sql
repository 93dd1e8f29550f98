-- The process phases the phase change of an operation relies on, so that a
-- new firm can approve and archive its operations from the first day:
-- phase 2 is the approval (a date is asked for it) and phase 3 the
-- archiving (a date and the reason are asked for it). Neither pays
-- commission, releases the document, locks its edit nor reserves stock; the
-- firm sets that on Comércio > Tabelas Auxiliares > Fases do Processo
-- Comercial, where it also adds its own phases (their keys come from the
-- phase generator, which the keys below move past).
-- A phase is left out when the firm already has a phase with its key or its
-- name.
insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, ST_PAGAR_COMISSAO, ST_LIBERADO_COMERCIAL,
                                    ST_NAO_PERMITE_EDITAR_DOC, ST_RESERVAR_ESTOQUE)
  select 2, 'APROVADO', 'N', 'N', 'N', 'N' from RDB$DATABASE
  where not exists (select 1 from FIX_SITUACAO_ORCAMENTO f where f.ID_SITUACAO_ORCAMENTO = 2)
    and not exists (select 1 from FIX_SITUACAO_ORCAMENTO f where upper(trim(f.DS_SITUACAO_ORCAMENTO)) = 'APROVADO');
insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, ST_PAGAR_COMISSAO, ST_LIBERADO_COMERCIAL,
                                    ST_NAO_PERMITE_EDITAR_DOC, ST_RESERVAR_ESTOQUE)
  select 3, 'ARQUIVADO', 'N', 'N', 'N', 'N' from RDB$DATABASE
  where not exists (select 1 from FIX_SITUACAO_ORCAMENTO f where f.ID_SITUACAO_ORCAMENTO = 3)
    and not exists (select 1 from FIX_SITUACAO_ORCAMENTO f where upper(trim(f.DS_SITUACAO_ORCAMENTO)) = 'ARQUIVADO');
