-- The fixed rules of an ordinary entry or exit (-1, and 1 for the types that
-- neither calculate nor take typed taxes) by the law's years: the 2026 rates
-- (CBS 0.9 %, IBS of the state 0.1 %, of the municipality 0 %) end on
-- 2026-12-31; from 2027-01-01 to 2028-12-31 the rules -3 and -4 carry the IBS
-- of those years, 0.05 % of the state and 0.05 % of the municipality. Their
-- CBS rate stays empty: the reference rate of 2027 is fixed by a resolution
-- of the Senate, and Calcular of a company under IBS/CBS refuses a line
-- that falls to a fixed rule without it, naming the register where the rate
-- is typed (src/fiscal/README.md gives the sources). The new keys are
-- negative: a firm's rule may hold any positive key below 101.

-- A fixed rule the firm changed (its rates, classification or validity)
-- stays as the firm left it.
update TAB_REGRA_IBS_CBS set DT_VALIDADE_FINAL = '2026-12-31'
    where ID_REGRA_IBS_CBS in (-1, 1) and CD_NAT_OPERACAO = ';' and ID_CLASS_TRIB_IBS_CBS = 1
      and PO_ALIQUOTA_IBS_UF = 0.1 and PO_ALIQUOTA_IBS_MUN = 0 and PO_ALIQUOTA_CBS = 0.9
      and DT_VALIDADE_INICIAL is null and DT_VALIDADE_FINAL is null;

insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, CD_NAT_OPERACAO, ID_CLASS_TRIB_IBS_CBS, DT_VALIDADE_INICIAL,
    DT_VALIDADE_FINAL, PO_ALIQUOTA_IBS_UF, PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, ST_FIXAR_PRIORIDADE)
    select -3, ';', 1, '2027-01-01', '2028-12-31', 0.05, 0.05, null, 'N' from RDB$DATABASE
    where not exists (select 1 from TAB_REGRA_IBS_CBS where ID_REGRA_IBS_CBS = -3);
insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, CD_NAT_OPERACAO, ID_CLASS_TRIB_IBS_CBS, DT_VALIDADE_INICIAL,
    DT_VALIDADE_FINAL, PO_ALIQUOTA_IBS_UF, PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, ST_FIXAR_PRIORIDADE)
    select -4, ';', 1, '2027-01-01', '2028-12-31', 0.05, 0.05, null, 'N' from RDB$DATABASE
    where not exists (select 1 from TAB_REGRA_IBS_CBS where ID_REGRA_IBS_CBS = -4);
