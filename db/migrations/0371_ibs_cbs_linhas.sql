-- The official IBS/CBS CST codes and the tax classifications the firms use
-- most (national NF-e portal), and the four fixed rules of the calculation:
-- -1 and 1 for a CFOP of an ordinary entry or exit (full taxation at the
-- 2026 test rates: CBS 0.9 %, IBS of the state 0.1 %, of the municipality
-- 0 %), -2 and 101 for any other CFOP (an operation without charge, rates
-- 0). The fixed rules name the one-separator list of operation types, which
-- no operation type matches: the calculation applies them itself.

insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (1, '000', 'Tributação integral');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (2, '010', 'Tributação com alíquotas uniformes');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (3, '011', 'Tributação com alíquotas uniformes reduzidas');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (4, '200', 'Alíquota reduzida');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (5, '210', 'Redução de alíquota com redutor de base de cálculo');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (6, '220', 'Alíquota fixa');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (7, '221', 'Alíquota fixa proporcional');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (8, '222', 'Redução de base de cálculo');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (9, '400', 'Isenção');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (10, '410', 'Imunidade e não incidência');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (11, '510', 'Diferimento');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (12, '515', 'Diferimento com redução de alíquota');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (13, '550', 'Suspensão');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (14, '620', 'Tributação monofásica');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (15, '800', 'Transferência de crédito');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (16, '810', 'Ajustes');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (17, '820', 'Tributação em declaração de regime específico');
insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS) values (18, '830', 'Exclusão de base de cálculo');

insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,
    NM_CLASS_TRIB_IBS_CBS, PO_RED_IBS, PO_RED_CBS) values (1, '000001', 1, 'Situações tributadas integralmente pelo IBS e CBS.', 0, 0);
insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,
    NM_CLASS_TRIB_IBS_CBS, PO_RED_IBS, PO_RED_CBS) values (2, '000002', 1, 'Exploração de via, observado o art. 11 da Lei Complementar nº 214, de 2025.', 0, 0);
insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,
    NM_CLASS_TRIB_IBS_CBS, PO_RED_IBS, PO_RED_CBS) values (3, '000003', 1, 'Regime automotivo - projetos incentivados, observado o art. 311 da Lei Complementar nº 214, de 2025.', 0, 0);
insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,
    NM_CLASS_TRIB_IBS_CBS, PO_RED_IBS, PO_RED_CBS) values (4, '000004', 1, 'Regime automotivo - projetos incentivados, observado o art. 312 da Lei Complementar nº 214, de 2025.', 0, 0);
insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,
    NM_CLASS_TRIB_IBS_CBS, PO_RED_IBS, PO_RED_CBS) values (200003, '200003', 4, 'Vendas de produtos destinados à alimentação humana relacionados no Anexo I da Lei Complementar nº 214, de 2025 (Cesta Básica Nacional de Alimentos).', 100, 100);
insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,
    NM_CLASS_TRIB_IBS_CBS, PO_RED_IBS, PO_RED_CBS) values (200028, '200028', 4, 'Fornecimento dos serviços de educação relacionados no Anexo II da Lei Complementar nº 214, de 2025.', 60, 60);
insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,
    NM_CLASS_TRIB_IBS_CBS, PO_RED_IBS, PO_RED_CBS) values (200029, '200029', 4, 'Fornecimento dos serviços de saúde humana relacionados no Anexo III da Lei Complementar nº 214, de 2025.', 60, 60);
insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,
    NM_CLASS_TRIB_IBS_CBS, PO_RED_IBS, PO_RED_CBS) values (410001, '410001', 10, 'Fornecimento de bonificações quando constem do respectivo documento fiscal e que não dependam de evento posterior.', 0, 0);
insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,
    NM_CLASS_TRIB_IBS_CBS, PO_RED_IBS, PO_RED_CBS) values (410002, '410002', 10, 'Transferências entre estabelecimentos pertencentes ao mesmo titular.', 0, 0);
insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,
    NM_CLASS_TRIB_IBS_CBS, PO_RED_IBS, PO_RED_CBS) values (410003, '410003', 10, 'Doações sem contraprestação em benefício do doador.', 0, 0);
insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,
    NM_CLASS_TRIB_IBS_CBS, PO_RED_IBS, PO_RED_CBS) values (410999, '410999', 10, 'Operações não onerosas sem previsão de tributação, não especificadas anteriormente.', 0, 0);

-- A rule a firm already keeps under one of these keys stays as it is.
insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, CD_NAT_OPERACAO, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF,
    PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, ST_FIXAR_PRIORIDADE)
    select -1, ';', 1, 0.1, 0, 0.9, 'N' from RDB$DATABASE
    where not exists (select 1 from TAB_REGRA_IBS_CBS where ID_REGRA_IBS_CBS = -1);
insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, CD_NAT_OPERACAO, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF,
    PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, ST_FIXAR_PRIORIDADE)
    select 1, ';', 1, 0.1, 0, 0.9, 'N' from RDB$DATABASE
    where not exists (select 1 from TAB_REGRA_IBS_CBS where ID_REGRA_IBS_CBS = 1);
insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, CD_NAT_OPERACAO, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF,
    PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, ST_FIXAR_PRIORIDADE)
    select -2, ';', 410999, 0, 0, 0, 'N' from RDB$DATABASE
    where not exists (select 1 from TAB_REGRA_IBS_CBS where ID_REGRA_IBS_CBS = -2);
insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, CD_NAT_OPERACAO, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF,
    PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, ST_FIXAR_PRIORIDADE)
    select 101, ';', 410999, 0, 0, 0, 'N' from RDB$DATABASE
    where not exists (select 1 from TAB_REGRA_IBS_CBS where ID_REGRA_IBS_CBS = 101);

-- New rules take keys above the fixed ones.
set term ^ ;

execute block
as
declare variable ATUAL bigint;
begin
  ATUAL = gen_id(GEN_TAB_REGRA_IBS_CBS_ID, 0);
  if (ATUAL < 101) then
    ATUAL = gen_id(GEN_TAB_REGRA_IBS_CBS_ID, 101 - ATUAL);
end^

set term ; ^
