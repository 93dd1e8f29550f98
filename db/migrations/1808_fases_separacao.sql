-- The two process phases of the separation order: an order must stand in
-- phase -2 before its separation order is generated, and the generation
-- moves it to phase -3, where the warehouse checks what was gathered.
-- Without them the separation order refuses every order, and a firm cannot
-- add them itself (the register gives its own phases positive keys). Neither
-- pays commission, releases the document, locks its edit nor reserves
-- stock; the firm sets that on Comércio > Tabelas Auxiliares > Fases do
-- Processo Comercial. A phase the firm already has under the key is kept.
insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, ST_PAGAR_COMISSAO, ST_LIBERADO_COMERCIAL,
                                    ST_NAO_PERMITE_EDITAR_DOC, ST_RESERVAR_ESTOQUE)
  select -2, 'LIBERADO PARA SEPARAÇÃO', 'N', 'N', 'N', 'N' from RDB$DATABASE
  where not exists (select 1 from FIX_SITUACAO_ORCAMENTO f where f.ID_SITUACAO_ORCAMENTO = -2);
insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, ST_PAGAR_COMISSAO, ST_LIBERADO_COMERCIAL,
                                    ST_NAO_PERMITE_EDITAR_DOC, ST_RESERVAR_ESTOQUE)
  select -3, 'AGUARDANDO CONFERÊNCIA', 'N', 'N', 'N', 'N' from RDB$DATABASE
  where not exists (select 1 from FIX_SITUACAO_ORCAMENTO f where f.ID_SITUACAO_ORCAMENTO = -3);
