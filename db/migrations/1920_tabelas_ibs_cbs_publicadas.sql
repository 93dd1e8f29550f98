-- The IBS/CBS tax situations (CST) and tax classifications (cClassTrib)
-- whole, as the national NF-e portal publishes them in its "Tabela de
-- Classificação Tributária do IBS e CBS": the table published on 01/10/2026
-- with the Informe Técnico 2025.002 v1.70 (sheets "CST 2026-09-01" and
-- "cClass 2026-09-01"), as republished on 30/10/2026 ("Tabela de
-- Classificação Tributária do IBS e CBS - Publicada em 30/10/2026",
-- www.nfe.fazenda.gov.br/portal/exibirArquivo.aspx?conteudo=Lt6DZCZap0g=,
-- file sha256 d104ce4d...), the version in force on 01/01/2027. Read from
-- the portal's file of 23/06/2026 (IT 2025.002 v1.60, sheets "CST
-- 2026-06-01 Pub" and "cClass 2026-06-01 Pub", sha256 1448cb63..., kept in
-- public repositories) and the changes published to the two later files,
-- each checked against the earlier value; the indicator ind_gMonoDif left
-- the table with v1.70 and stays empty here.
--
-- A situation's key is its code read as a number (000 is 0), the key the
-- NF-e import writes; a classification's key is its code read as a number,
-- so the classifications the firms' rules name keep their keys. The lines of
-- the operations already holding an IBS/CBS row follow: a line with a
-- classification takes that classification's situation, a line with only an
-- old situation key takes its code. The rate types are rows of option list
-- 100 under the names the table gives them.

-- The rate types as the table names them (the earlier rows renamed).
update TAB_OPCAO_TABELA set DS_OPCAO_TABELA = 'Uniforme nacional (referência)'
  where ID_OPCAO_TABELA = -100002 and ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Uniforme Nacional';
update TAB_OPCAO_TABELA set DS_OPCAO_TABELA = 'Uniforme setorial'
  where ID_OPCAO_TABELA = -100003 and ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Uniforme Setorial';
update TAB_OPCAO_TABELA set DS_OPCAO_TABELA = 'Sem alíquota'
  where ID_OPCAO_TABELA = -100005 and ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Sem Alíquota';
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -100001, 100, null, 'Padrão', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Padrão')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -100001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -100002, 100, null, 'Uniforme nacional (referência)', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Uniforme nacional (referência)')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -100002);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -100003, 100, null, 'Uniforme setorial', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Uniforme setorial')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -100003);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -100004, 100, null, 'Fixa', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Fixa')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -100004);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -100005, 100, null, 'Sem alíquota', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Sem alíquota')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -100005);

-- The lines' situations under the new keys, while the old rows still tell
-- their codes: by the line's classification, else by the old row's code.
update MOV_NF_COMERCIO_IBS_CBS set ID_CST_IBS_CBS = ID_CLASS_TRIB_IBS_CBS / 1000
  where coalesce(ID_CLASS_TRIB_IBS_CBS, 0) <> 0;
update MOV_NF_COMERCIO_IBS_CBS m set ID_CST_IBS_CBS = (select iif(cast(c.CD_CST_IBS_CBS as integer) in (0, 10, 11, 200, 220, 222, 221, 400, 410, 510, 515, 550, 620, 800, 810, 811, 820, 830),
    cast(c.CD_CST_IBS_CBS as integer), null) from FIX_CST_IBS_CBS c where c.ID_CST_IBS_CBS = m.ID_CST_IBS_CBS)
  where coalesce(m.ID_CLASS_TRIB_IBS_CBS, 0) = 0 and m.ID_CST_IBS_CBS is not null
    and m.ID_CST_IBS_CBS not in (0, 10, 11, 200, 220, 222, 221, 400, 410, 510, 515, 550, 620, 800, 810, 811, 820, 830)
    and exists (select 1 from FIX_CST_IBS_CBS c where c.ID_CST_IBS_CBS = m.ID_CST_IBS_CBS);

-- The old rows give way: their codes out of the new rows' way.
update FIX_CST_IBS_CBS set CD_CST_IBS_CBS = 'Z' || lpad(mod(ID_CST_IBS_CBS, 100), 2, '0')
  where ID_CST_IBS_CBS <> cast(CD_CST_IBS_CBS as integer);

-- The situations and the groups each requires ("1") or forbids.
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (0, '000', 'Tributação integral', '1', '0', '0', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (10, '010', 'Tributação com alíquotas uniformes', '1', '0', '0', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (11, '011', 'Tributação com alíquotas uniformes reduzidas', '1', '0', '1', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (200, '200', 'Alíquota reduzida', '1', '0', '1', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (220, '220', 'Alíquota fixa', '1', '0', '0', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (222, '222', 'Redução de base de cálculo', '1', '0', '0', '0', '0', '0', '0', '1') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (221, '221', 'Alíquota fixa proporcional', '1', '0', '0', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (400, '400', 'Isenção', '0', '0', '0', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (410, '410', 'Imunidade e não incidência', '0', '0', '0', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (510, '510', 'Diferimento', '1', '0', '0', '1', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (515, '515', 'Diferimento com redução de alíquota', '1', '0', '1', '1', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (550, '550', 'Suspensão', '1', '0', '0', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (620, '620', 'Tributação monofásica', '0', '1', '0', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (800, '800', 'Transferência de crédito', '0', '0', '0', '0', '1', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (810, '810', 'Ajuste de IBS na ZFM', '0', '0', '0', '0', '0', '1', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (811, '811', 'Ajustes', '0', '0', '0', '0', '0', '0', '1', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (820, '820', 'Tributação em documento específico', '0', '0', '0', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);
update or insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS, IND_GIBSCBSMONO,
    IND_GRED, IND_GDIF, IND_GTRANSFCRED, IND_GCREDPRESIBSZFM, IND_GAJUSTECOMPET, IND_REDUTORBC)
  values (830, '830', 'Exclusão de base de cálculo', '1', '0', '0', '0', '0', '0', '0', '0') matching (ID_CST_IBS_CBS);

-- The classifications.
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (1, '000001', 0, 'Situações tributadas integralmente pelo IBS e CBS.', 'Situações tributadas integralmente pelo IBS e CBS.', null, null, null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art4', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '1', '1', '1', '1', '0', '1', '1', '0', '1', '1', '1', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (2, '000002', 0, 'Exploração de via', 'Exploração de via, observado o art. 11 da Lei Complementar nº 214, de 2025.', 'Art. 11. Considera-se local da operação com:
VIII - serviço de exploração de via, mediante cobrança de valor a qualquer título, incluindo tarifas, pedágios e quaisquer outras formas de cobrança, o território de cada Município e Estado, ou do Distrito Federal, proporcionalmente à correspondente extensão da via explorada', 'Art. 11, VIII', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 90111, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art11', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (3, '000003', 0, 'Regime automotivo - projetos incentivados (art. 311)', 'Regime automotivo - projetos incentivados, observado o art. 311 da Lei Complementar nº 214, de 2025.', 'Art. 311. Em relação aos projetos habilitados à fruição dos benefícios estabelecidos pelo art. 11-C da Lei nº 9.440, de 14 de março de 1997, o crédito presumido de que trata o art. 309 desta Lei Complementar será calculado mediante a aplicação dos seguintes percentuais sobre o valor das vendas no mercado interno, em cada mês, dos produtos constantes nos projetos de que trata o art. 309, fabricados ou montados nos estabelecimentos incentivados:', 'Art. 311', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art311', '0', '1', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (4, '000004', 0, 'Regime automotivo - projetos incentivados (art. 312)', 'Regime automotivo - projetos incentivados, observado o art. 312 da Lei Complementar nº 214, de 2025.', 'Art. 312. Em relação aos projetos habilitados à fruição dos benefícios estabelecidos pelos arts. 1º a 4º da Lei nº 9.826, de 23 de agosto de 1999, o crédito presumido de que trata o art. 309 desta Lei Complementar corresponderá ao produto da multiplicação dos seguintes fatores:', 'Art. 312', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art312', '0', '1', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (5, '000005', 0, 'Operação com EAC destinado à mistura com gasolina A, mas com saída do biocombustível com destinação diversa', 'Operação com EAC destinado à mistura com gasolina A, mas com saída do biocombustível com destinação diversa, observado o art. 179 da Lei Complementar nº 214, de 2025.', 'Art. 179. Nas operações com EAC:
I - o adquirente de EAC destinado à mistura com gasolina A que realizar a saída dos biocombustíveis com destinação diversa fica obrigado a recolher o IBS e a CBS incidentes sobre o biocombustível;', 'Art. 179, I', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art179', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (6, '000006', 0, 'Situações tributadas integralmente pelo IBS e CBS realizadas por autônomo', 'Situações tributadas integralmente pelo IBS e CBS.realizadas por autônomo', null, null, null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art4', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (10001, '010001', 10, 'Operações do FGTS não realizadas pela Caixa Econômica Federal', 'Operações do FGTS não realizadas pela Caixa Econômica Federal, observado o art. 212 da Lei Complementar nº 214, de 2025.', 'Art. 212. As operações relacionadas ao Fundo de Garantia do Tempo de Serviço (FGTS) são sujeitas à incidência do IBS e da CBS, por alíquotas nacionalmente uniformes, calculadas nos termos do inciso II do § 1º do art. 10 da Emenda Constitucional nº 132, de 20 de dezembro de 2023.
§ 3º Ficam sujeitas:
II - no caso das operações previstas nos incisos II e III do § 2º deste artigo, às alíquotas do IBS e da CBS que serão fixadas de modo que a soma das alíquotas corresponda: (Redação dada pela Lei Complementar nº 227, de 2026)
a) em 2027 a 1,0% (um inteiro por cento);
b) em 2028 a 1,0% (um inteiro por cento); 
c) em 2029 a 1,2% (um inteiro e dois décimos por cento); 
d) em 2030 a 1,4% (um inteiro e quatro décimos por cento); 
e) em 2031 a 1,6% (um inteiro e seis décimos por cento); 
f) em 2032 a 1,8% (um inteiro e oito décimos por cento); e
g) a partir de 2033, a 3,0% (três inteiros por cento). ', 'Art. 212', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art212', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (10002, '010002', 10, 'Operações do serviço financeiro', 'Operações do serviço financeiro', 'Art. 233. De 2027 a 2033, a soma das alíquotas do IBS e da CBS incidentes sobre os serviços financeiros de que trata o art. 189 desta Lei Complementar, calculada nos termos do inciso II do § 1º do art. 10 da Emenda Constitucional nº 132, de 20 de dezembro de 2023, corresponderá:
I - em 2027 e 2028, a 10,85% (dez inteiros e oitenta e cinco centésimos por cento); 
II - em 2029, a 11,00% (onze por cento); 
III - em 2030, a 11,15% (onze inteiros e quinze centésimos por cento); 
IV - em 2031, a 11,30% (onze inteiros e trinta centésimos por cento); 
V - em 2032, a 11,50% (onze inteiros e cinquenta centésimos por cento); e 
VI - em 2033, a 12,50% (doze inteiros e cinquenta centésimos por cento). ', 'Art. 233', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art233', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (11001, '011001', 11, 'Planos de assistência funerária.', 'Planos de assistência funerária, observado o art. 236 da Lei Complementar nº 214, de 2025.', 'Art. 236. Os planos de assistência funerária ficam sujeitos ao disposto nos arts. 234 a 242 desta Lei Complementar.', 'Art. 236', null, 60, 60, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art236', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (11002, '011002', 11, 'Planos de assistência à saúde', 'Planos de assistência à saúde, observado o art. 237 da Lei Complementar nº 214, de 2025.', 'Art. 237. As alíquotas de IBS e de CBS no regime específico de planos de assistência à saúde são nacionalmente uniformes e correspondem às alíquotas de referência de cada esfera federativa, reduzidas em 60% (sessenta por cento).', 'Art. 237', null, 60, 60, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art237', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (11003, '011003', 11, 'Intermediação de planos de assistência à saúde', 'Intermediação de planos de assistência à saúde, observado o art. 240 da Lei Complementar nº 214, de 2025.', 'Art. 240. Os serviços de intermediação de planos de assistência à saúde ficam sujeitos à incidência do IBS e da CBS sobre o valor da operação pela mesma alíquota aplicável ao plano de assistência à saúde.', 'Art. 240', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 92401, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art240', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (11004, '011004', 11, 'Concursos e prognósticos', 'Concursos e prognósticos, observado o art. 246 da Lei Complementar nº 214, de 2025.', 'Art. 246. As alíquotas do IBS e da CBS sobre concursos de prognósticos são nacionalmente uniformes e correspondem à soma das alíquotas de referência das esferas federativas.', 'Art. 246', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art246', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (11005, '011005', 11, 'Planos de assistência à saúde de animais domésticos', 'Planos de assistência à saúde de animais domésticos, observado o art. 243 da Lei Complementar nº 214, de 2025.', 'Art. 243. Os planos de assistência à saúde de animais domésticos ficam sujeitos ao disposto nos arts. 234 a 242 desta Lei Complementar, com exceção das alíquotas aplicáveis, que serão nacionalmente uniformes e corresponderão à soma das alíquotas de referência de cada esfera federativa, reduzidas em 30% (trinta por cento), vedado o crédito ao adquirente.', 'Art. 243', null, 30, 30, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art243', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200001, '200001', 200, 'Serviços de transporte de bens até as zonas de processamento de exportação e bens exportados a partir das zonas de processamento de exportação', 'Serviços de transporte de bens até as zonas de processamento de exportação e bens exportados a partir das zonas de processamento de exportação, observado o art. 103 da Lei Complementar nº 214, de 2025.', 'Art. 103. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre os serviços de transporte:
 I - dos bens de que tratam os arts. 99 e 100 desta Lei Complementar, até as zonas de processamento de exportação; e
 II - dos bens exportados a partir das zonas de processamento de exportação.', 'Art. 103', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art103', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200002, '200002', 200, 'Fornecimento ou importação para produtor rural não contribuinte ou TAC', 'Fornecimento ou importação de tratores, máquinas e implementos agrícolas, destinados a produtor rural não contribuinte, e de veículos de transporte de carga destinados a transportador autônomo de carga pessoa física não contribuinte, observado o art. 110 da Lei Complementar nº 214, de 2025.', 'Art. 110. Ficam reduzidas a zero as alíquotas do IBS e da CBS no fornecimento e na importação: 
 I - de tratores, máquinas e implementos agrícolas, destinados a produtor rural não contribuinte de que trata o art. 164; e 
 II - de veículos de transporte de carga destinados a transportador autônomo de carga pessoa física não contribuinte de que trata o art. 169.', 'Art. 110', null, 100, 100, date '2026-01-01', null, date '2026-10-01', 81971, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art110', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200003, '200003', 200, 'Vendas de produtos destinados à alimentação humana (Anexo I)', 'Vendas de produtos destinados à alimentação humana relacionados no Anexo I da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NCM/SH, que compõem a Cesta Básica Nacional de Alimentos, criada nos termos do art. 8º da Emenda Constitucional nº 132, de 20 de dezembro de 2023, observado o art. 125 da Lei Complementar nº 214, de 2025.', 'Art. 125. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre as vendas de produtos destinados à alimentação humana relacionados no Anexo I desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH, que compõem a Cesta Básica Nacional de Alimentos, criada nos termos do art. 8º da Emenda Constitucional nº 132, de 20 de dezembro de 2023.', 'Art. 125', null, 100, 100, date '2026-01-01', null, date '2026-10-01', 1, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art125', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200004, '200004', 200, 'Fornecimento de dispositivos médicos (Anexo XII)', 'Fornecimento de dispositivos médicos com a especificação das respectivas classificações da NCM/SH previstas no Anexo XII da Lei Complementar nº 214, de 2025, observado o art. 144 da Lei Complementar nº 214, de 2025.', 'Art. 144. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos dispositivos médicos relacionados: 
I - no Anexo XII desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH; e', 'Art. 144, I', null, 100, 100, date '2026-01-01', null, date '2026-10-01', 12, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art144', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200005, '200005', 200, 'Fornecimento de dispositivos médicos para órgãos da administração pública e entidades de saúde imunes (Anexo IV)', 'Fornecimento de dispositivos médicos com a especificação das respectivas classificações da NCM/SH previstas no Anexo IV da Lei Complementar nº 214, de 2025, quando adquiridos por órgãos da administração pública direta, autarquias, fundações públicas e entidades de saúde imunes, observado o art. 144 da Lei Complementar nº 214, de 2025.', 'Art. 144. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos dispositivos médicos relacionados:
 II - no Anexo IV desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH, caso adquiridos por: 
a) órgãos da administração pública direta, autarquias e fundações públicas; e 
b) as entidades de saúde imunes ao IBS e à CBS que possuam Certificação de Entidade Beneficente de Assistência Social (CEBAS) por comprovarem a prestação de serviços ao SUS, nos termos dos arts. 9º a 11 da Lei Complementar nº 187, de 16 de dezembro de 2021.', 'Art. 144, II', null, 100, 100, date '2026-01-01', null, date '2026-10-01', 4, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art144', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200006, '200006', 200, 'Situação de emergência de saúde pública reconhecida pelo Poder público ', 'Situação de emergência de saúde pública reconhecida pelo Poder Legislativo federal, estadual, distrital ou municipal competente, ato conjunto do Ministro da Fazenda e do Comitê Gestor do IBS poderá ser editado, a qualquer momento, para incluir dispositivos não listados no Anexo XII da Lei Complementar nº 214, de 2025, limitada a vigência do benefício ao período e à localidade da emergência de saúde pública, observado o art. 144 da Lei Complementar nº 214, de 2025.', 'Art. 144. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos dispositivos médicos relacionados:
§ 3º Em caso de emergência de saúde pública reconhecida pelo Poder Legislativo federal, estadual, distrital ou municipal competente, ato conjunto do Ministro de Estado da Fazenda e do Comitê Gestor do IBS poderá ser editado, a qualquer momento, para incluir dispositivos não listados no Anexo XII desta Lei Complementar, limitada a vigência do benefício ao período e à localidade da emergência de saúde pública.', 'Art. 144, § 3º', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art144', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200007, '200007', 200, 'Fornecimento dos dispositivos de acessibilidade próprios para pessoas com deficiência (Anexo XIII)', 'Fornecimento dos dispositivos de acessibilidade próprios para pessoas com deficiência relacionados no Anexo XIII da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NCM/SH, observado o art. 145 da Lei Complementar nº 214, de 2025.', 'Art. 145. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos dispositivos de acessibilidade próprios para pessoas com deficiência relacionados: 
 I - no Anexo XIII desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH; e', 'Art. 145, I', null, 100, 100, date '2026-01-01', null, date '2026-10-01', 13, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art145', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200008, '200008', 200, 'Fornecimento dos dispositivos de acessibilidade próprios para pessoas com deficiência adquiridos por órgãos da administração pública (Anexo V)', 'Fornecimento dos dispositivos de acessibilidade próprios para pessoas com deficiência relacionados no Anexo V da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NCM/SH, quando adquiridos por órgãos da administração pública direta, autarquias, fundações públicas e entidades imunes, observado o art. 145 da Lei Complementar nº 214, de 2025.', 'Art. 145. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos dispositivos de acessibilidade próprios para pessoas com deficiência relacionados: 
II - no Anexo V desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH, quando adquiridos por: 
a) órgãos da administração pública direta, autarquias e fundações públicas; e 
b) as entidades de saúde imunes ao IBS e à CBS que possuam CEBAS por comprovarem a prestação de serviços ao SUS, nos termos dos arts. 9º a 11 da Lei Complementar nº 187, de 2021.', 'Art. 145, II', null, 100, 100, date '2026-01-01', null, date '2026-10-01', 5, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art145', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200009, '200009', 200, 'Fornecimento dos medicamentos registrados na Anvisa', 'Fornecimento dos medicamentos registrados na Anvisa, observado o art. 146 da Lei Complementar nº 214, de 2025.', 'Art. 146. São reduzidas a zero as alíquotas do IBS e da CBS sobre o fornecimento dos medicamentos registrados na Anvisa, desde que destinados, de acordo com o registro sanitário, a:
I – doenças raras;
II – doenças negligenciadas;
III – oncologia;
IV – diabetes;
V – HIV/aids e outras infecções sexualmente transmissíveis (IST);
VI – doenças cardiovasculares; e
VII – Programa Farmácia Popular do Brasil ou equivalente', 'Art. 146', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art146', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200010, '200010', 200, 'Fornecimento dos medicamentos registrados na Anvisa, adquiridos por órgãos da administração pública', 'Fornecimento dos medicamentos registrados na Anvisa, quando adquiridos por órgãos da administração pública direta, autarquias, fundações públicas e entidades imunes, observado o art. 146 da Lei Complementar nº 214, de 2025.', 'Art. 146.
§ 1º São também reduzidas a zero as alíquotas do IBS e da CBS sobre o fornecimento de medicamentos registrados na Anvisa quando:
I – adquiridos por órgãos da administração pública direta, por autarquias e por fundações públicas;
II – adquiridos por entidades de saúde imunes ao IBS e à CBS que possuam Cebas por comprovarem a prestação de serviços ao SUS, nos termos dos arts. 9º a 11 da Lei Complementar nº 187, de 16 de dezembro de 2021;', 'Art. 146, § 1º, I e II', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art146', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200011, '200011', 200, 'Fornecimento das composições para nutrição enteral e parenteral quando adquiridas por órgãos da administração pública (Anexo VI)', 'Fornecimento das composições para nutrição enteral e parenteral, composições especiais e fórmulas nutricionais destinadas às pessoas com erros inatos do metabolismo relacionadas no Anexo VI da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NCM/SH, quando adquiridas por órgãos da administração pública direta, autarquias e fundações públicas, observado o art. 146 da Lei Complementar nº 214, de 2025.', 'Art. 146.
§ 2º A redução de alíquotas de que trata o caput deste artigo aplica-se também ao fornecimento de composições para nutrição enteral e parenteral, composições especiais e fórmulas nutricionais destinadas às pessoas com erros inatos do metabolismo relacionadas no Anexo VI desta Lei Complementar, com a especificação das respectivas classificações da NCM/ SH, quando adquiridas por órgãos e entidades mencionados nos incisos I e II do § 1º deste artigo.', 'Art. 146, § 2º', null, 100, 100, date '2026-01-01', null, date '2026-10-01', 6, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art146', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200012, '200012', 200, 'Situação de emergência de saúde pública reconhecida pelo Poder público', 'Situação de emergência de saúde pública reconhecida pelo Poder Legislativo federal, estadual, distrital ou municipal competente, ato conjunto do Ministro da Fazenda e do Comitê Gestor do IBS poderá ser editado, a qualquer momento, limitada a vigência do benefício ao período e à localidade da emergência de saúde pública, observado o art. 146 da Lei Complementar nº 214, de 2025.', 'Art. 146.
§ 4º Em caso de emergência de saúde pública reconhecida pelo Poder Legislativo federal, estadual, distrital ou municipal competente, ato conjunto do Ministro da Fazenda, do Ministério da Saúde e do CGIBS poderá ser editado, a qualquer momento, tão somente para incluir medicamentos e linhas de cuidado não contemplados na redução de alíquota a que se refere este artigo, limitada a vigência do benefício ao período da respectiva emergência de saúde pública', 'Art. 146, § 4º', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art146', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200013, '200013', 200, 'Fornecimento de tampões higiênicos, absorventes higiênicos internos ou externos', 'Fornecimento de tampões higiênicos, absorventes higiênicos internos ou externos, descartáveis ou reutilizáveis, calcinhas absorventes e coletores menstruais, observado o art. 147 da Lei Complementar nº 214, de 2025.', 'Art. 147. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos seguintes produtos de cuidados básicos à saúde menstrual: 
 I - tampões higiênicos classificados no código 9619.00.00 da NCM/SH; 
 II - absorventes higiênicos internos ou externos, descartáveis ou reutilizáveis, e calcinhas absorventes classificados no código 9619.00.00 da NCM/SH; e 
 III - coletores menstruais classificados no código 9619.00.00 da NCM/SH.', 'Art. 147', null, 100, 100, date '2026-01-01', null, date '2026-10-01', 91471, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art147', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200014, '200014', 200, 'Fornecimento dos produtos hortícolas, frutas e ovos (Anexo XV)', 'Fornecimento dos produtos hortícolas, frutas e ovos, relacionados no Anexo XV da Lei Complementar nº 214 , de 2025, com a especificação das respectivas classificações da NCM/SH e desde que não cozidos, observado o art. 148 da Lei Complementar nº 214, de 2025.', 'Art. 148. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos produtos hortícolas, frutas e ovos relacionados no Anexo XV desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH.', 'Art. 148', null, 100, 100, date '2026-01-01', null, date '2026-10-01', 15, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art148', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200015, '200015', 200, 'Venda de automóveis de passageiros de fabricação nacional adquiridos por motoristas profissionais ou pessoas com deficiência', 'Venda de automóveis de passageiros de fabricação nacional de, no mínimo, 4 (quatro) portas, inclusive a de acesso ao bagageiro, quando adquiridos por motoristas profissionais que exerçam, comprovadamente, em automóvel de sua propriedade, atividade de condutor autônomo de passageiros, na condição de titular de autorização, permissão ou concessão do poder público, e que destinem o automóvel à utilização na categoria de aluguel (táxi), ou por pessoas com deficiência física, visual, auditiva, deficiência mental severa ou profunda, transtorno do espectro autista, com prejuízos na comunicação social e em padrões restritos ou repetitivos de comportamento de nível moderado ou grave, nos termos da legislação relativa à matéria, observado o disposto no art. 149 da Lei Complementar nº 214, de 2025.', 'Art. 149. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre a venda de automóveis de passageiros de fabricação nacional de, no mínimo, 4 (quatro) portas, inclusive a de acesso ao bagageiro, quando adquiridos por:', 'Art. 149', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art149', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200016, '200016', 200, 'Prestação de serviços de pesquisa e desenvolvimento por Instituição Científica, Tecnológica e de Inovação (ICT)', 'Prestação de serviços de pesquisa e desenvolvimento por Instituição Científica, Tecnológica e de Inovação (ICT) sem fins lucrativos para a administração pública direta, autarquias e fundações públicas ou para o contribuinte sujeito ao regime regular do IBS e da CBS, observado o disposto no art. 156 da Lei Complementar nº 214, de 2025.', 'Art. 156. São reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre a prestação de serviços de pesquisa e desenvolvimento por Instituição Científica, Tecnológica e de Inovação (ICT) sem fins lucrativos, bem como por fundações de apoio credenciadas na forma da lei, para:
I - a administração pública direta, autarquias e fundações públicas; ou 
II - contribuinte sujeito ao regime regular do IBS e da CBS.', 'Art. 156', null, 100, 100, date '2026-01-01', null, date '2026-10-01', 91561, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art156', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200017, '200017', 200, 'Operações relacionadas ao FGTS', 'Operações relacionadas ao FGTS, considerando aquelas necessárias à aplicação da Lei nº 8.036, de 1990, realizadas pelo Conselho Curador ou Secretaria Executiva do FGTS, observado o art. 212 da Lei Complementar nº 214, de 2025.', 'Art. 212. As operações relacionadas ao Fundo de Garantia do Tempo de Serviço (FGTS) são sujeitas à incidência do IBS e da CBS, por alíquotas nacionalmente uniformes, calculadas nos termos do inciso II do § 1º do art. 10 da Emenda Constitucional nº 132, de 20 de dezembro de 2023. 
 § 2º As operações relacionadas ao FGTS são aquelas necessárias à aplicação da Lei nº 8.036, de 11 de maio de 1990, realizadas: 
 I – pelo agente operador do FGTS;
 § 3º Ficam sujeitas:
I - no caso das operações previstas no inciso I do § 2º deste artigo, à alíquota zero do IBS e da CBS;', 'Art. 212, § 3º, I', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art212', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200018, '200018', 200, 'Operações de resseguro e retrocessão', 'Operações de resseguro e retrocessão ficam sujeitas à incidência à alíquota zero, inclusive quando os prêmios de resseguro e retrocessão forem cedidos ao exterior, observado o art. 223 da Lei Complementar nº 214, de 2025.', 'Art. 223. Para fins de determinação da base de cálculo, nas operações de seguros e resseguros de que tratam, respectivamente, os incisos XI e XII do caput do art. 182 desta Lei Complementar:
 § 4º As operações de resseguro e retrocessão ficam sujeitas à incidência à alíquota zero, inclusive quando os prêmios de resseguro e retrocessão forem cedidos ao exterior.', 'Art. 223, § 4º', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art223', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200019, '200019', 200, 'Importador dos serviços financeiros contribuinte', 'Importador dos serviços financeiros que seja contribuinte e tenha direito de apropriação de créditos na aquisição do mesmo serviço financeiro no País, observado o art. 231 da Lei Complementar nº 214, de 2025.', 'Art. 231. Os serviços financeiros de que trata o art. 182 desta Lei Complementar, quando forem considerados importados, nos termos da Seção II do Capítulo IV do Título I deste Livro, ficam sujeitos à incidência do IBS e da CBS pela mesma alíquota aplicável aos respectivos serviços financeiros adquiridos de fornecedores domiciliados no País.
 § 1º Na importação de serviços financeiros:
 II - nas hipóteses em que o importador dos serviços financeiros seja contribuinte do IBS e da CBS sujeito ao regime regular e tenha direito de apropriação de créditos desses tributos na aquisição do mesmo serviço financeiro no País, de acordo com o disposto neste Capítulo, será aplicada alíquota zero na importação, e não serão apropriados créditos do IBS e da CBS; e', 'Art. 231, § 1º, II', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art231', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200020, '200020', 200, 'Operação praticada por sociedades cooperativas optantes por regime específico do IBS e CBS', 'Operação praticada por sociedades cooperativas optantes por regime específico do IBS e CBS, quando o associado destinar bem ou serviço à cooperativa de que participa, e a cooperativa fornecer bem ou serviço ao associado sujeito ao regime regular do IBS e da CBS, observado o art. 271 da Lei Complementar nº 214, de 2025.', 'Art. 271. As sociedades cooperativas poderão optar por regime específico do IBS e da CBS no qual ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes na operação em que: 
I - o associado fornece bem ou serviço à cooperativa de que participa; e 
II - a cooperativa fornece bem ou serviço a associado sujeito ao regime regular do IBS e da CBS.
§ 1º O disposto no caput deste artigo aplica-se também:
I - às operações realizadas entre cooperativas singulares, centrais, federações, confederações e às originárias dos seus respectivos bancos cooperativos de que as cooperativas participam;', 'Art. 271', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art271', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '1', '0', '0', '0', '0', '1', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200021, '200021', 200, 'Serviços de transporte público coletivo de passageiros ferroviário e hidroviário', 'Serviços de transporte público coletivo de passageiros ferroviário e hidroviário urbanos, semiurbanos e metropolitanos, observado o art. 285 da Lei Complementar nº 214, de 2025.', 'Art. 285. Em relação aos serviços de transporte público coletivo de passageiros ferroviário e hidroviário de caráter urbano, semiurbano e metropolitano: 
I - ficam reduzidas em 100% (cem por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento desses serviços;', 'Art. 285, I', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art285', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200022, '200022', 200, 'Operação originada fora da ZFM que destine bem material industrializado a contribuinte estabelecido na ZFM', 'Operação originada fora da Zona Franca de Manaus que destine bem material industrializado de origem nacional a contribuinte estabelecido na Zona Franca de Manaus que seja habilitado nos termos do art. 442 da Lei Complementar nº 214, de 2025, e sujeito ao regime regular do IBS e da CBS ou optante pelo regime do Simples Nacional de que trata o art. 12 da Lei Complementar nº 123, de 2006, observado o art. 445 da Lei Complementar nº 214, de 2025.', 'Art. 445. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre operação originada fora da Zona Franca de Manaus que destine bem material industrializado de origem nacional a contribuinte estabelecido na Zona Franca de Manaus que seja:', 'Art. 445', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art445', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200023, '200023', 200, 'Operação realizada por indústria incentivada que destine bem material intermediário para outra indústria incentivada na ZFM', 'Operação realizada por indústria incentivada que destine bem material intermediário para outra indústria incentivada na Zona Franca de Manaus, desde que a entrega ou disponibilização dos bens ocorra dentro da referida área, observado o art. 448 da Lei Complementar nº 214, de 2025.', 'Art. 448. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre operação realizada por indústria incentivada que destine bem material intermediário para outra indústria incentivada na Zona Franca de Manaus, desde que a entrega ou disponibilização dos bens ocorra dentro da referida área.', 'Art. 448', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art448', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200024, '200024', 200, 'Operação originada fora das Áreas de Livre Comércio destinadas a contribuinte estabelecido nas Áreas de Livre Comércio', 'Operação originada fora das Áreas de Livre Comércio que destine bem material industrializado de origem nacional a contribuinte estabelecido nas Áreas de Livre Comércio que seja habilitado nos termos do art. 456 da Lei Complementar nº 214, de 2025, e sujeito ao regime regular do IBS e da CBS ou optante pelo regime do Simples Nacional de que trata o art. 12 da Lei Complementar nº 123, de 2006, observado o art. 463 da Lei Complementar nº 214, de 2025.', 'Art. 463. Ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes sobre operação originada fora da área de livre comércio que destine bem material industrializado de origem nacional a contribuinte estabelecido na área de livre comércio que seja:', 'Art. 463', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art463', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200025, '200025', 200, 'Fornecimento dos serviços de educação relacionados ao Programa Universidade para Todos (Prouni)', 'Fornecimento dos serviços de educação relacionados ao Programa Universidade para Todos (Prouni), instituído pela Lei nº 11.096, de 13 de janeiro de 2005, observado o art. 308 da Lei Complementar nº 214, de 2025.', 'Art. 308. Fica reduzida a zero a alíquota da CBS incidente sobre o fornecimento de serviços de educação de ensino superior por instituição privada de ensino, com ou sem fins lucrativos, durante o período de adesão e vinculação ao Programa Universidade para Todos - Prouni, instituído pela Lei nº 11.096, de 13 de janeiro de 2005.', 'Art. 308', null, 60, 100, date '2026-01-01', null, date '2026-10-01', 93081, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art308', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200026, '200026', 200, 'Locação de imóveis localizados nas zonas reabilitadas', 'Locação de imóveis localizados nas zonas reabilitadas, pelo prazo de 5 (cinco) anos, contado da data de expedição do habite-se, e relacionados a projetos de reabilitação urbana de zonas históricas e de áreas críticas de recuperação e reconversão urbanística dos Municípios ou do Distrito Federal, a serem delimitadas por lei municipal ou distrital, observado o art. 158 da Lei Complementar nº 214, de 2025.', 'Art. 158. Observado o disposto neste Capítulo, ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS sobre operações relacionadas a projetos de reabilitação urbana de zonas históricas e de áreas críticas de recuperação e reconversão urbanística dos Municípios ou do Distrito Federal, a serem delimitadas por lei municipal ou distrital. 
 Parágrafo único. Na hipótese de locação de imóveis prevista no inciso VI do caput do art. 162 desta Lei Complementar, a redução de alíquotas de que trata o caput deste artigo será de 80% (oitenta por cento).', 'Art. 158, parágrafo único', null, 80, 80, date '2026-01-01', null, date '2026-10-01', 91581, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art158', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200027, '200027', 200, 'Operações de locação, cessão onerosa e arrendamento de bens imóveis', 'Operações de locação, cessão onerosa e arrendamento de bens imóveis, observado o art. 261 da Lei Complementar nº 214, de 2025.', 'Art. 261.
 Parágrafo único. As alíquotas do IBS e da CBS relativas às operações de locação, cessão onerosa e arrendamento de bens imóveis ficam reduzidas em 70% (setenta por cento).', 'Art. 261, parágrafo único', null, 70, 70, date '2026-01-01', null, date '2026-10-01', 92611, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art261', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200028, '200028', 200, 'Fornecimento dos serviços de educação (Anexo II)', 'Fornecimento dos serviços de educação relacionados no Anexo II da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da Nomenclatura Brasileira de Serviços, Intangíveis e Outras Operações que Produzam Variações no Patrimônio (NBS), observado o art. 129 da Lei Complementar nº 214, de 2025.', 'Art. 129. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos serviços de educação relacionados no Anexo II desta Lei Complementar, com a especificação das respectivas classificações da Nomenclatura Brasileira de Serviços, Intangíveis e Outras Operações que Produzam Variações no Patrimônio (NBS).', 'Art. 129', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 2, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art129', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200029, '200029', 200, 'Fornecimento dos serviços de saúde humana (Anexo III)', 'Fornecimento dos serviços de saúde humana relacionados no Anexo III da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NBS, observado o art. 130 da Lei Complementar nº 214, de 2025.', 'Art. 130. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos serviços de saúde relacionados no Anexo III desta Lei Complementar, com a especificação das respectivas classificações da NBS.', 'Art. 130', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 3, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art130', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200030, '200030', 200, 'Venda dos dispositivos médicos (Anexo IV)', 'Venda dos dispositivos médicos relacionados no Anexo IV da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NCM/SH, observado o art. 131 da Lei Complementar nº 214, de 2025.', 'Art. 131. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos dispositivos médicos relacionados no Anexo IV desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH.', 'Art. 131', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 4, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art131', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200031, '200031', 200, 'Fornecimento dos dispositivos de acessibilidade próprios para pessoas com deficiência (Anexo V)', 'Fornecimento dos dispositivos de acessibilidade próprios para pessoas com deficiência relacionados no Anexo V da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NCM/SH, observado o art. 132 da Lei Complementar nº 214, de 2025.', 'Art. 132. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos dispositivos de acessibilidade próprios para pessoas com deficiência relacionados no Anexo V desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH.', 'Art. 132', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 5, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art132', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200032, '200032', 200, 'Fornecimento dos medicamentos registrados na Anvisa ou produzidos por farmácias de manipulação, ressalvados os medicamentos sujeitos à alíquota zero', 'Fornecimento dos medicamentos registrados na Anvisa ou produzidos por farmácias de manipulação, ressalvados os medicamentos sujeitos à alíquota zero de que trata o art. 146 da Lei Complementar nº 214, de 2025, observado o art. 133 da Lei Complementar nº 214, de 2025.', 'Art. 133. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos medicamentos registrados na Anvisa ou produzidos por farmácias de manipulação, ressalvados os medicamentos sujeitos à alíquota zero de que trata o art. 146 desta Lei Complementar.', 'Art. 133', null, 60, 60, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art133', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200033, '200033', 200, 'Fornecimento das composições para nutrição enteral e parenteral (Anexo VI)', 'Fornecimento das composições para nutrição enteral e parenteral, composições especiais e fórmulas nutricionais destinadas às pessoas com erros inatos do metabolismo relacionadas no Anexo VI da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NCM/SH, observado o art. 133 da Lei Complementar nº 214, de 2025.', 'Art. 133.
 § 1º A redução de alíquotas prevista no caput deste artigo aplica-se também às operações de fornecimento das composições para nutrição enteral e parenteral, composições especiais e fórmulas nutricionais destinadas às pessoas com erros inatos do metabolismo relacionadas no Anexo VI desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH.', 'Art. 133, § 1º', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 6, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art133', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200034, '200034', 200, 'Fornecimento dos alimentos destinados ao consumo humano (Anexo VII)', 'Fornecimento dos alimentos destinados ao consumo humano relacionados no Anexo VII da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NCM/SH, observado o art. 135 da Lei Complementar nº 214, de 2025.', 'Art. 135. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos alimentos destinados ao consumo humano relacionados no Anexo VII desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH.', 'Art. 135', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 7, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art135', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200035, '200035', 200, 'Fornecimento dos produtos de higiene pessoal e limpeza (Anexo VIII)', 'Fornecimento dos produtos de higiene pessoal e limpeza relacionados no Anexo VIII da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NCM/SH, observado o art. 136 da Lei Complementar nº 214, de 2025.', 'Art. 136. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos produtos de higiene pessoal e limpeza relacionados no Anexo VIII desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH.', 'Art. 136', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 8, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art136', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200036, '200036', 200, 'Fornecimento de produtos agropecuários, aquícolas, pesqueiros, florestais e extrativistas vegetais in natura', 'Fornecimento de produtos agropecuários, aquícolas, pesqueiros, florestais e extrativistas vegetais in natura, observado o art. 137 da Lei Complementar nº 214, de 2025.', 'Art. 137. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento de produtos agropecuários, aquícolas, pesqueiros, florestais e extrativistas vegetais in natura.', 'Art. 137', null, 60, 60, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art137', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200037, '200037', 200, 'Fornecimento de serviços ambientais de conservação ou recuperação da vegetação nativa', 'Fornecimento de serviços ambientais de conservação ou recuperação da vegetação nativa, mesmo que fornecidos sob a forma de manejo sustentável de sistemas agrícolas, agroflorestais e agrossilvopastoris, em conformidade com as definições e requisitos da legislação específica, observado o art. 137 da Lei Complementar nº 214, de 2025.', 'Art. 137.
 § 3º Para fins do disposto no caput deste artigo, considera-se fornecimento de produto florestal inclusive o fornecimento dos serviços ambientais de conservação ou recuperação da vegetação nativa, mesmo que fornecidos sob a forma de manejo sustentável de sistemas agrícolas, agroflorestais e agrossilvopastoris, em conformidade com as definições e requisitos da legislação específica.', 'Art. 137, § 3º', null, 60, 60, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art137', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200038, '200038', 200, 'Fornecimento dos insumos agropecuários e aquícolas (Anexo IX)', 'Fornecimento dos insumos agropecuários e aquícolas relacionados no Anexo IX da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NCM/SH e da NBS, observado o art. 138 da Lei Complementar nº 214, de 2025.', 'Art. 138. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos insumos agropecuários e aquícolas relacionados no Anexo IX desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH e da NBS.', 'Art. 138', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 9, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art138', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200039, '200039', 200, 'Fornecimento dos bens e serviços relacionados com produções nacionais artísticas, culturais, de eventos, jornalísticas e audiovisuais (Anexo X)', 'Fornecimento dos bens e serviços listados no Anexo X da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NCM/SH e NBS, nos casos relacionados com produções nacionais artísticas, culturais, de eventos, jornalísticas e audiovisuais, observado o art. 139 da Lei Complementar nº 214, de 2025.', 'Art. 139. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos bens e serviços listados no Anexo X desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH e NBS, nos casos relacionados com as seguintes produções nacionais artísticas, culturais, de eventos, jornalísticas e audiovisuais:', 'Art. 139', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 10, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art139', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200040, '200040', 200, 'Fornecimento de serviços de comunicação institucional à administração pública', 'Fornecimento dos seguintes serviços de comunicação institucional à administração pública direta, autarquias e fundações públicas: serviços direcionados ao planejamento, criação, programação e manutenção de páginas eletrônicas da administração pública, ao monitoramento e gestão de suas redes sociais e à otimização de páginas e canais digitais para mecanismos de buscas e produção de mensagens, infográficos, painéis interativos e conteúdo institucional, serviços de relações com a imprensa, que reúnem estratégias organizacionais para promover e reforçar a comunicação dos órgãos e das entidades contratantes com seus públicos de interesse, por meio da interação com profissionais da imprensa, e serviços de relações públicas, que compreendem o esforço de comunicação planejado, coeso e contínuo que tem por objetivo estabelecer adequada percepção da atuação e dos objetivos institucionais, a partir do estímulo à compreensão mútua e da manutenção de padrões de relacionamento e fluxos de informação entre os órgãos e as entidades contratantes e seus públicos de interesse, no País e no exterior, observado o art. 140 da Lei Complementar nº 214, de 2025.', 'Art. 140. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos seguintes serviços de comunicação institucional à administração pública direta, autarquias e fundações públicas:', 'Art. 140', null, 60, 60, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art140', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200041, '200041', 200, 'Fornecimento de serviço de educação desportiva (art. 141. I)', 'Operações relacionadas às seguintes atividades desportivas: fornecimento de serviço de educação desportiva, classificado no código 1.2205.12.00 da NBS, observado o art. 141 da Lei Complementar nº 214, de 2025.', 'Art. 141. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre as seguintes operações relacionadas a atividades desportivas: 
I - fornecimento de serviço de educação desportiva, classificado no código 1.2205.12.00 da NBS;', 'Art. 141, I', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 91411, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art141', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200042, '200042', 200, 'Fornecimento de serviço de gestão e exploração do desporto (art. 141. II)', 'Operações relacionadas às seguintes atividades desportivas: gestão e exploração do desporto por associações e clubes esportivos filiados ao órgão estadual ou federal responsável pela coordenação dos desportos, observado o art. 141 da Lei Complementar nº 214, de 2025.', 'Art. 141. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre as seguintes operações relacionadas a atividades desportivas: 
II - gestão e exploração do desporto por associações e clubes esportivos filiados ao órgão estadual ou federal responsável pela coordenação dos desportos, inclusive por meio de venda de ingressos para eventos desportivos, fornecimento oneroso ou não de bens e serviços, inclusive ingressos, por meio de programas de sócio-torcedor, cessão dos direitos desportivos dos atletas e transferência de atletas para outra entidade desportiva ou seu retorno à atividade em outra entidade desportiva.', 'Art. 141, II', null, 60, 60, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art141', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200043, '200043', 200, 'Fornecimento à administração pública dos serviços e dos bens relativos à soberania (Anexo XI)', 'Fornecimento à administração pública direta, autarquias e fundações púbicas dos serviços e dos bens relativos à soberania e à segurança nacional, à segurança da informação e à segurança cibernética relacionados no Anexo XI da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NBS e da NCM/SH, observado o art. 142 da Lei Complementar nº 214, de 2025.', 'Art. 142. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS sobre: 
 I - fornecimento à administração pública direta, autarquias e fundações púbicas dos serviços e dos bens relativos à soberania e à segurança nacional, à segurança da informação e à segurança cibernética relacionados no Anexo XI desta Lei Complementar, com a especificação das respectivas classificações da NBS e da NCM/SH; e', 'Art. 142, I', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 11, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art142', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '1', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200044, '200044', 200, 'Operações e prestações de serviços de segurança da informação e segurança cibernética desenvolvidos por sociedade que tenha sócio brasileiro (Anexo XI)', 'Operações e prestações de serviços de segurança da informação e segurança cibernética desenvolvidos por sociedade que tenha sócio brasileiro com o mínimo de 20% (vinte por cento) do seu capital social, relacionados no Anexo XI da Lei Complementar nº 214, de 2025, com a especificação das respectivas classificações da NBS e da NCM/SH, observado o art. 142 da Lei Complementar nº 214, de 2025.', 'Art. 142. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS sobre: 
II – fornecimento de serviços de segurança da informação e segurança cibernética desenvolvidos por sociedade que tenha sócio brasileiro com o mínimo de 20% (vinte por cento) do seu capital social, relacionados no Anexo XI desta Lei Complementar, com a especificação das respectivas classificações da NBS.', 'Art. 142, II', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 11, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art142', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '1', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200045, '200045', 200, 'Operações relacionadas a projetos de reabilitação urbana de zonas históricas e de áreas críticas de recuperação e reconversão urbanística', 'Operações relacionadas a projetos de reabilitação urbana de zonas históricas e de áreas críticas de recuperação e reconversão urbanística dos Municípios ou do Distrito Federal, a serem delimitadas por lei municipal ou distrital, observado o art. 158 da Lei Complementar nº 214, de 2025.', 'Art. 158. Observado o disposto neste Capítulo, ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS sobre operações relacionadas a projetos de reabilitação urbana de zonas históricas e de áreas críticas de recuperação e reconversão urbanística dos Municípios ou do Distrito Federal, a serem delimitadas por lei municipal ou distrital.', 'Art. 158', null, 60, 60, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art158', '0', '0', '0', '0', '0', null, '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200046, '200046', 200, 'Operações com bens imóveis', 'Operações com bens imóveis, observado o art. 261 da Lei Complementar nº 214, de 2025.', 'Art. 261. As alíquotas do IBS e da CBS relativas às operações de que trata este Capítulo ficam reduzidas em 50% (cinquenta por cento).', 'Art. 261', null, 50, 50, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art261', '0', '0', '0', '0', '0', null, '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200047, '200047', 200, 'Bares e Restaurantes', 'Bares e Restaurantes, observado o art. 275 da Lei Complementar nº 214, de 2025.', 'Art. 275. As alíquotas do IBS e da CBS relativas às operações de que trata este Capítulo ficam reduzidas em 40% (quarenta por cento).', 'Art. 275', null, 40, 40, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art275', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200048, '200048', 200, 'Hotelaria, Parques de Diversão e Parques Temáticos', 'Hotelaria, Parques de Diversão e Parques Temáticos, observado o art. 281 da Lei Complementar nº 214, de 2025.', 'Art. 281. As alíquotas do IBS e da CBS relativas às operações de que trata este Capítulo ficam reduzidas em 40% (quarenta por cento).', 'Art. 281', null, 40, 40, date '2026-01-01', null, date '2026-10-01', 92811, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art281', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200049, '200049', 200, 'Transporte coletivo de passageiros rodoviário, ferroviário e hidroviário', 'Transporte coletivo de passageiros rodoviário, ferroviário e hidroviário intermunicipais e interestaduais, observado o art. 286 da Lei Complementar nº 214, de 2025.', 'Art. 286. Em relação aos serviços de transporte coletivo de passageiros rodoviário, ferroviário e hidroviário intermunicipais e interestaduais, as alíquotas do IBS e da CBS do regime específico de que trata essa Seção ficam reduzidas em 40% (quarenta por cento).', 'Art. 286', null, 40, 40, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art286', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200050, '200050', 200, 'Serviços de transporte aéreo regional coletivo de passageiros ou de carga', 'Serviços de transporte aéreo regional coletivo de passageiros ou de carga, observado o art. 287 da Lei Complementar nº 214, de 2025.', 'Art. 287. Ficam reduzidas em 40% (quarenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento do serviço de transporte aéreo regional coletivo de passageiros ou de carga.', 'Art. 287', null, 40, 40, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art287', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '1', '1', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200051, '200051', 200, 'Agências de Turismo', 'Agências de Turismo, observado o art. 289 da Lei Complementar nº 214, de 2025.', 'Art. 289. Na intermediação de serviços turísticos realizada por agências de turismo:
 II - a alíquota é a mesma aplicável aos serviços de hotelaria, parques de diversão e parques temáticos;', 'Art. 289, II', null, 40, 40, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art289', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200052, '200052', 200, 'Prestação de serviços de profissões intelectuais', 'Prestação de serviços das seguintes profissões intelectuais de natureza científica, literária ou artística, submetidas à fiscalização por conselho profissional: administradores, advogados, arquitetos e urbanistas, assistentes sociais, bibliotecários, biólogos, contabilistas, economistas, economistas domésticos, profissionais de educação física, engenheiros e agrônomos, estatísticos, médicos veterinários e zootecnistas, museólogos, químicos, profissionais de relações públicas, técnicos industriais e técnicos agrícolas, observado o art. 127 da Lei Complementar nº 214, de 2025.', 'Art. 127. Ficam reduzidas em 30% (trinta por cento) as alíquotas do IBS e da CBS incidentes sobre a prestação de serviços pelos seguintes profissionais, que exercerem atividades intelectuais de natureza científica, literária ou artística, submetidas à fiscalização por conselho profissional: 
 I – administradores;
 II – advogados;
 III – arquitetos e urbanistas;
 IV – assistentes sociais;
 V – bibliotecários;
 VI – biólogos;
 VII – contabilistas;
 VIII – economistas;
 IX – economistas domésticos;
 X – profissionais de educação física;
 XI – engenheiros e agrônomos;
 XII – estatísticos;
 XIII - médicos veterinários e zootecnistas;
 XIV – museólogos;
 XV – químicos;
 XVI – profissionais de relações públicas;
 XVII – técnicos industriais; e
 XVIII – técnicos agrícolas;', 'Art. 127, I a XVIII', null, 30, 30, date '2026-01-01', null, date '2026-10-01', 91271, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art127', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200053, '200053', 200, 'Fornecimento de medicamentos registrados na Anvisa, quando classificados como soros ou vacinas', 'Fornecimento de medicamentos registrados na Anvisa, quando classificados como soros ou vacinas, observado o art. 146 da Lei Complementar nº 214, de 2025.', 'Art. 146.
§ 1º São também reduzidas a zero as alíquotas do IBS e da CBS sobre o fornecimento de medicamentos registrados na Anvisa quando:
III – classificados como soros ou vacinas, conforme regulamentação sanitária específica', 'Art. 146, § 1º, III', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art146', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200054, '200054', 200, 'Fornecimento de bem material pela cooperativa de produção agropecuária a associado não sujeito ao regime regular do IBS e da CBS', 'Fornecimento de bem material pela cooperativa de produção agropecuária a associado não sujeito ao regime regular do IBS e da CBS com anulação de créditos referentes ao bem fornecido, observado o art. 271 da Lei Complementar nº 214, de 2025.', 'Art. 271. As sociedades cooperativas poderão optar por regime específico do IBS e da CBS no qual ficam reduzidas a zero as alíquotas do IBS e da CBS incidentes na operação em que: 
§ 1º O disposto no caput deste artigo aplica-se também:
II - à operação de fornecimento de bem material pela cooperativa de produção agropecuária a associado não sujeito ao regime regular do IBS e da CBS, desde que anulados os créditos por ela apropriados referentes ao bem fornecido.', 'Art. 271, § 1º, II', null, 100, 100, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art271', '0', '0', '0', '0', '0', null, '1', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200055, '200055', 200, 'Fornecimento dos serviços com redução de alíquota de 60% realizado por autônomo', 'Fornecimento dos serviços com redução de alíquota de 60% realizado por autônomo, observado o art. 128 da Lei Complementar nº 214, de 2025.', 'Art. 128. Desde que observadas as definições e demais disposições deste Capítulo, ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre operações com: I - serviços de educação; II - serviços de saúde; VIII - produtos agropecuários, aquícolas, pesqueiros, florestais e extrativistas vegetais in natura; IX - insumos agropecuários e aquícolas; X - produções nacionais artísticas, culturais, de eventos, jornalísticas e audiovisuais; XI - comunicação institucional; XII - atividades desportivas; e XIII - bens e serviços relacionados à soberania e à segurança nacional, à segurança da informação e à segurança cibernética.', 'Art. 128, I, II, VIII, IX, X, XI, XII e XIII', null, 60, 60, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art128', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (200056, '200056', 200, 'Fornecimento dos serviços com redução de alíquota de 30% realizado por autônomo', 'Fornecimento dos serviços com redução de alíquota de 30% realizado por autônomo, observado o art. 127 da Lei Complementar nº 214, de 2025.', 'Art. 127. Ficam reduzidas em 30% (trinta por cento) as alíquotas do IBS e da CBS incidentes sobre a prestação de serviços pelos seguintes profissionais, que exercerem atividades intelectuais de natureza científica, literária ou artística, submetidas à fiscalização por conselho profissional: I – administradores; II – advogados; III – arquitetos e urbanistas; IV – assistentes sociais; V – bibliotecários; VI – biólogos; VII – contabilistas; VIII – economistas; IX – economistas domésticos; X – profissionais de educação física; XI – engenheiros e agrônomos; XII – estatísticos; XIII - médicos veterinários e zootecnistas; XIV – museólogos; XV – químicos; XVI – profissionais de relações públicas; XVII – técnicos industriais; e XVIII – técnicos agrícolas;', 'Art. 127', null, 30, 30, date '2026-01-01', null, date '2026-10-01', 91271, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art127', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (220001, '220001', 220, 'Incorporação imobiliária submetida ao regime especial de tributação', 'Incorporação imobiliária submetida ao regime especial de tributação, observado o art. 485 da Lei Complementar nº 214, de 2025.', 'Art. 485. O contribuinte que realizar incorporação imobiliária submetida ao patrimônio de afetação, nos termos dos artigos 31-A a 31-E da Lei nº 4.591, de 16 de dezembro de 1964, que tenha realizado o pedido de opção pelo regime específico instituído pelo art. 1º e tenha o pedido efetivado nos termos do art. 2º, ambos da Lei Federal nº 10.931 de 2004, antes de 1º de janeiro de 2029, pode optar pelo recolhimento de CBS, da seguinte forma:
 I - a incorporação imobiliária submetida ao regime especial de tributação prevista nos arts. 4º e 8º da Lei Federal nº 10.931/2004 ficará sujeita ao pagamento de CBS em montante equivalente a 2,08% da receita mensal recebida;', 'Art. 485, I', null, 0, 0, date '2026-01-01', date '2026-01-01', date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art485', '0', '0', '0', '0', '0', null, '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (220002, '220002', 220, 'Incorporação imobiliária submetida ao regime especial de tributação', 'Incorporação imobiliária submetida ao regime especial de tributação, observado o art. 485 da Lei Complementar nº 214, de 2025.', 'Art. 485. O contribuinte que realizar incorporação imobiliária submetida ao patrimônio de afetação, nos termos dos artigos 31-A a 31-E da Lei nº 4.591, de 16 de dezembro de 1964, que tenha realizado o pedido de opção pelo regime específico instituído pelo art. 1º e tenha o pedido efetivado nos termos do art. 2º, ambos da Lei Federal nº 10.931 de 2004, antes de 1º de janeiro de 2029, pode optar pelo recolhimento de CBS, da seguinte forma:
 II - a incorporação imobiliária submetida ao regime especial de tributação prevista no § 6º e § 8º do art. 4º e parágrafo único do art. 8º da Lei Federal nº 10.931/2004 ficará sujeita ao pagamento de CBS em montante equivalente a 0,53% da receita mensal recebida.', 'Art. 485, II', null, 0, 0, date '2026-01-01', date '2026-01-01', date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art485', '0', '0', '0', '0', '0', null, '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (220003, '220003', 220, 'Alienação de imóvel decorrente de parcelamento do solo', 'Alienação de imóvel decorrente de parcelamento do solo, observado o art. 486 da Lei Complementar nº 214, de 2025.', 'Art. 486. O contribuinte que realizar alienação de imóvel decorrente de parcelamento do solo, que tenha o pedido de registro do parcelamento, nos termos da Lei Federal nº 6.766, de 19 de dezembro de 1979, efetivado antes de 1º de janeiro de 2029, pode optar pelo recolhimento de CBS com base na receita bruta recebida.
 § 1º As operações sujeitas ao regime de que trata este artigo estarão sujeitas ao pagamento de CBS em montante equivalente a 3,65% da receita bruta recebida.', 'Art. 486', null, 0, 0, date '2026-01-01', date '2026-01-01', date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art486', '0', '0', '0', '0', '0', null, '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (221001, '221001', 221, 'Locação, cessão onerosa ou arrendamento de bem imóvel com alíquota sobre a receita bruta', 'Locação, cessão onerosa ou arrendamento de bem imóvel com alíquota sobre a receita bruta, observado o art. 487 da Lei Complementar nº 214, de 2025.', 'Art. 487. O contribuinte que realizar locação, cessão onerosa ou arrendamento de bem imóvel decorrente de contratos firmados por prazo determinado poderá optar pelo recolhimento de IBS e CBS com base na receita bruta recebida.
 § 2º As operações sujeitas ao regime de que trata este artigo estarão sujeitas ao pagamento de IBS e CBS em montante equivalente a 3,65% da receita bruta recebida.', 'Art. 487, § 2º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 94871, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art487', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (221002, '221002', 221, 'Incorporação imobiliária submetida ao regime especial de tributação', 'Incorporação imobiliária submetida ao regime especial de tributação, observado o art. 485 da Lei Complementar nº 214, de 2025.', 'Art. 485. O contribuinte que realizar incorporação imobiliária submetida ao patrimônio de afetação, nos termos dos arts. 31-A a 31-E da Lei nº 4.591, de 16 de dezembro de 1964, que tenha realizado o pedido de opção pelo regime específico instituído pelo art. 1º e tenha o pedido efetivado nos termos do art. 2º, ambos da Lei nº 10.931 de 2 de agosto de 2004, antes de 1º de janeiro de 2029, pode optar pelo recolhimento de IBS e de CBS, da seguinte forma: 
I - a incorporação imobiliária submetida ao regime especial de tributação prevista nos arts. 4º e 8º da Lei nº 10.931, de 2 de agosto de 2004, será sujeita ao pagamento de IBS e de CBS em montante equivalente a 2,08% (dois inteiros e oito centésimos por cento) da receita mensal recebida; ', 'Art. 485, I', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art485', '0', '0', '0', '0', '0', null, '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (221003, '221003', 221, 'Incorporação imobiliária submetida ao regime especial de tributação', 'Incorporação imobiliária submetida ao regime especial de tributação, observado o art. 485 da Lei Complementar nº 214, de 2025.', 'Art. 485. O contribuinte que realizar incorporação imobiliária submetida ao patrimônio de afetação, nos termos dos arts. 31-A a 31-E da Lei nº 4.591, de 16 de dezembro de 1964, que tenha realizado o pedido de opção pelo regime específico instituído pelo art. 1º e tenha o pedido efetivado nos termos do art. 2º, ambos da Lei nº 10.931 de 2 de agosto de 2004, antes de 1º de janeiro de 2029, pode optar pelo recolhimento de IBS e de CBS, da seguinte forma: 
II - a incorporação imobiliária submetida ao regime especial de tributação prevista nos §§ 6º e 8º do art. 4º e no parágrafo único do art. 8º da Lei nº 10.931, de 2 de agosto de 2004, será sujeita ao pagamento de IBS e de CBS em montante equivalente a 0,53% (cinquenta e três centésimos por cento) da receita mensal recebida. ', 'Art. 485, II', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art485', '0', '0', '0', '0', '0', null, '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (221004, '221004', 221, 'Alienação de imóvel decorrente de parcelamento do solo', 'Alienação de imóvel decorrente de parcelamento do solo, observado o art. 486 da Lei Complementar nº 214, de 2025.', 'Art. 486. O contribuinte que realizar alienação de imóvel decorrente de parcelamento do solo, que tenha o pedido de registro do parcelamento, nos termos da Lei nº 6.766, de 19 de dezembro de 1979, efetivado antes de 1º de janeiro de 2029, pode optar pelo recolhimento de IBS e de CBS com base na receita bruta recebida. 
§ 1º As operações sujeitas ao regime de que trata este artigo estarão sujeitas ao pagamento de IBS e de CBS em montante equivalente a 3,65% (três inteiros e sessenta e cinco centésimos por cento) da receita bruta recebida. ', 'Art. 486', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art486', '0', '0', '0', '0', '0', null, '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (222001, '222001', 222, 'Transporte internacional de passageiros, caso os trechos de ida e volta sejam vendidos em conjunto', 'Transporte internacional de passageiros, caso os trechos de ida e volta sejam vendidos em conjunto, a base de cálculo será a metade do valor cobrado, observado o Art. 12 § 8º da Lei Complementar nº 214, de 2025.', 'Art. 12. 
§ 8º No transporte internacional de passageiros, caso os trechos de ida e volta sejam vendidos em conjunto, a base de cálculo será a metade do valor cobrado.', 'Art. 12 § 8º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art12', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '1', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (400001, '400001', 400, 'Fornecimento de serviços de transporte público coletivo de passageiros rodoviário e metroviário', 'Fornecimento de serviços de transporte público coletivo de passageiros rodoviário e metroviário de caráter urbano, semiurbano e metropolitano, sob regime de autorização, permissão ou concessão pública, observado o art. 157 da Lei Complementar nº 214, de 2025.', 'Art. 157. Fica isento do IBS e da CBS o fornecimento de serviços de transporte público coletivo de passageiros rodoviário e metroviário de caráter urbano, semiurbano e metropolitano, sob regime de autorização, permissão ou concessão pública.', 'Art. 157', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art157', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '1', '0', '1', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (400002, '400002', 400, 'Fornecimento de serviços de transporte público coletivo de passageiros rodoviário e metroviário com medição por quilômetro rodado', 'Fornecimento de serviços de transporte público coletivo de passageiros rodoviário e metroviário de caráter urbano, semiurbano e metropolitano, sob regime de autorização, permissão ou concessão pública, com medição por quilômetro rodado, observado o art. 157 da Lei Complementar nº 214, de 2025.', 'Art. 157. Fica isento do IBS e da CBS o fornecimento de serviços de transporte público coletivo de passageiros rodoviário e metroviário de caráter urbano, semiurbano e metropolitano, sob regime de autorização, permissão ou concessão pública.', 'Art. 157', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art157', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (400003, '400003', 400, 'Bagagens', 'Bagagens de viajantes e de tripulantes, acompanhadas ou desacompanhadas, observado o art. 94 da Lei Complementar nº 214, de 2025.', 'Art. 94. São isentas do pagamento do IBS e da CBS na importação de bens materiais: I - bagagens de viajantes e de tripulantes, acompanhadas ou desacompanhadas; e', 'Art. 94 I', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art94', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (400004, '400004', 400, 'Remessas internacionais', 'Remessas internacionais, observado o art. 94 da Lei Complementar nº 214, de 2025.', 'Art. 94. São isentas do pagamento do IBS e da CBS na importação de bens materiais: II - remessas internacionais, desde que: a) sejam isentas do Imposto sobre a Importação; b) o remetente e o destinatário sejam pessoas físicas; e c) não tenha ocorrido a intermediação de plataforma digital.', 'Art. 94 II', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art94', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410001, '410001', 410, 'Fornecimento de bonificações quando constem no documento fiscal e que não dependam de evento posterior', 'Fornecimento de bonificações quando constem do respectivo documento fiscal e que não dependam de evento posterior, observado o art. 5º da Lei Complementar nº 214, de 2025.', 'Art. 5º O IBS e a CBS também incidem sobre as seguintes operações:
 II – fornecimento de brindes e bonificações;
 § 1º O disposto no inciso II do caput deste artigo:
 I – não se aplica às bonificações que constem do respectivo documento fiscal e que não dependam de evento posterior;', 'Art. 5º, § 1º, I', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art5', '0', '0', '0', '0', '0', null, '0', '1', '1', '1', '1', '1', '1', '1', '0', '1', '1', '0', '1', '1', '1', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410002, '410002', 410, 'Transferências entre estabelecimentos pertencentes ao mesmo contribuinte', 'Transferências entre estabelecimentos pertencentes ao mesmo contribuinte, observado o art. 6º da Lei Complementar nº 214, de 2025.', 'Art. 6º O IBS e a CBS não incidem sobre: 
 II - transferência de bens entre estabelecimentos pertencentes ao mesmo contribuinte, observada a obrigatoriedade de emissão de documento fiscal eletrônico, nos termos do inciso II do § 2º do art. 60 desta Lei Complementar;', 'Art. 6º, II', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art6', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410003, '410003', 410, 'Doações e amostras grátis sem contraprestação em benefício do doador', 'Doações e amostras grátis que não tenham por objeto bens ou serviços que tenham permitido a apropriação de créditos pelo doador, observado o art. 6º da Lei Complementar nº 214, de 2025.', 'Art. 6º O IBS e a CBS não incidem sobre:
 VIII – doações sem contraprestação em benefício do doador;', 'Art. 6º, VIII', null, 0, 0, date '2026-01-01', null, date '2026-10-08', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art6', '0', '0', '0', '0', '0', null, '0', '1', '1', '1', '1', '1', '1', '1', '0', '1', '1', '0', '1', '1', '1', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410004, '410004', 410, 'Exportações de bens e serviços', 'Exportações de bens e serviços, observado o art. 8º da Lei Complementar nº 214, de 2025.', 'Art. 8º São imunes ao IBS e à CBS as exportações de bens e de serviços, nos termos do Capítulo V deste Título.', 'Art. 8º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art8', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '1', '1', '1', '1', '0', '1', '1', '0', '1', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410005, '410005', 410, 'Fornecimentos realizados pela União, pelos Estados, pelo Distrito Federal e pelos Municípios', 'Fornecimentos realizados pela União, pelos Estados, pelo Distrito Federal e pelos Municípios, observado o art. 9º da Lei Complementar nº 214, de 2025.', 'Art. 9º São imunes também ao IBS e à CBS os fornecimentos:
 I – realizados pela União, pelos Estados, pelo Distrito Federal e pelos Municípios;
 § 1º A imunidade prevista no inciso I do caput deste artigo é extensiva às autarquias e às fundações instituídas e mantidas pelo poder público e à empresa pública prestadora de serviço postal, bem como:', 'Art. 9º, I e § 1º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art9', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '1', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410006, '410006', 410, 'Fornecimentos realizados por entidades religiosas e templos de qualquer culto', 'Fornecimentos realizados por entidades religiosas e templos de qualquer culto, inclusive suas organizações assistenciais e beneficentes, observado o art. 9º da Lei Complementar nº 214, de 2025.', 'Art. 9º São imunes também ao IBS e à CBS os fornecimentos:
 II - realizados por entidades religiosas e templos de qualquer culto, inclusive suas organizações assistenciais e beneficentes;', 'Art. 9º, II', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art9', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410007, '410007', 410, 'Fornecimentos realizados por partidos políticos, entidades sindicais e instituições de educação e de assistência social', 'Fornecimentos realizados por partidos políticos, inclusive suas fundações, entidades sindicais dos trabalhadores e instituições de educação e de assistência social, sem fins lucrativos, observado o art. 9º da Lei Complementar nº 214, de 2025.', 'Art. 9º São imunes também ao IBS e à CBS os fornecimentos:
 III - realizados por partidos políticos, inclusive seus institutos e fundações, entidades sindicais dos trabalhadores e instituições de educação e de assistência social, sem fins lucrativos;', 'Art. 9º, III', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art9', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410008, '410008', 410, 'Fornecimentos de livros, jornais, periódicos e do papel destinado a sua impressão', 'Fornecimentos de livros, jornais, periódicos e do papel destinado a sua impressão, observado o art. 9º da Lei Complementar nº 214, de 2025.', 'Art. 9º São imunes também ao IBS e à CBS os fornecimentos:
 IV – de livros, jornais, periódicos e do papel destinado a sua impressão;', 'Art. 9º, IV', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art9', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '1', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410009, '410009', 410, 'Fornecimentos de fonogramas e videofonogramas musicais produzidos no Brasil', 'Fornecimentos de fonogramas e videofonogramas musicais produzidos no Brasil contendo obras musicais ou literomusicais de autores brasileiros e/ou obras em geral interpretadas por artistas brasileiros, bem como os suportes materiais ou arquivos digitais que os contenham, salvo na etapa de replicação industrial de mídias ópticas de leitura a laser, observado o art. 9º da Lei Complementar nº 214, de 2025.', 'Art. 9º São imunes também ao IBS e à CBS os fornecimentos:
 V - de fonogramas e videofonogramas musicais produzidos no Brasil contendo obras musicais ou literomusicais de autores brasileiros e/ou obras em geral interpretadas por artistas brasileiros, bem como os suportes materiais ou arquivos digitais que os contenham, salvo na etapa de replicação industrial de mídias ópticas de leitura a laser;', 'Art. 9º, V', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art9', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '1', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410010, '410010', 410, 'Fornecimentos de serviço de comunicação nas modalidades de radiodifusão sonora e de sons e imagens de recepção livre e gratuita', 'Fornecimentos de serviço de comunicação nas modalidades de radiodifusão sonora e de sons e imagens de recepção livre e gratuita, observado o art. 9º da Lei Complementar nº 214, de 2025.', 'Art. 9º São imunes também ao IBS e à CBS os fornecimentos:
 VI - de serviço de comunicação nas modalidades de radiodifusão sonora e de sons e imagens de recepção livre e gratuita; e', 'Art. 9º, VI', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art9', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '1', '0', '0', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410011, '410011', 410, 'Fornecimentos de ouro, quando definido em lei como ativo financeiro ou instrumento cambial', 'Fornecimentos de ouro, quando definido em lei como ativo financeiro ou instrumento cambial, observado o art. 9º da Lei Complementar nº 214, de 2025.', 'Art. 9º São imunes também ao IBS e à CBS os fornecimentos:
 VII - de ouro, quando definido em lei como ativo financeiro ou instrumento cambial.', 'Art. 9º, VII', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art9', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410012, '410012', 410, 'Fornecimento de condomínio edilício não optante pelo regime regular', 'Fornecimento de condomínio edilício não optante pelo regime regular, observado o art. 26 da Lei Complementar nº 214, de 2025.', 'Art. 26. Não são contribuintes do IBS e da CBS, ressalvado o disposto no
 inciso II do § 1º do art. 156-A da Constituição Federal:
 I – condomínio edilício;
 § 2º Em relação ao condomínio edilício de que trata o inciso I do caput deste artigo:
I - caso exerça a opção pelo regime regular, nos termos do § 1º deste artigo, o IBS e a CBS incidirão sobre todas as taxas e demais valores cobrados pelo condomínio dos seus condôminos e de terceiros; e 
 II – caso não exerça a opção pelo regime regular e desde que as taxas e demais valores condominiais cobrados de seus condôminos representem menos de 80% (oitenta por cento) da receita total do condomínio:
 a) ficará sujeito à incidência do IBS e da CBS sobre as operações com bens e com serviços que realizar de acordo com o disposto no inciso I do caput do art. 21 desta Lei Complementar; e
 b) apropriará créditos na proporção da receita decorrente das operações tributadas na forma da alínea “a” deste inciso, em relação à receita total do condomínio.', 'Art. 26, § 2º, II', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art26', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410013, '410013', 410, 'Exportações de combustíveis', 'Exportações de combustíveis, observado o art. 98 da Lei Complementar nº 214, de 2025.', 'Art. 98. Considera-se exportação o fornecimento de combustível ou lubrificante para abastecimento de aeronaves em tráfego internacional e com destino ao exterior.', 'Art. 98', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art98', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410014, '410014', 410, 'Fornecimento de produtor rural não contribuinte', 'Fornecimento de produtor rural não contribuinte, observado o art. 164 da Lei Complementar nº 214, de 2025.', 'Art. 164. O produtor rural pessoa física ou jurídica que auferir receita inferior a R$ 3.600.000,00 (três milhões e seiscentos mil reais) no ano-calendário e o produtor rural integrado não serão considerados contribuintes do IBS e da CBS.', 'Art. 164', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art164', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410015, '410015', 410, 'Fornecimento por transportador autônomo não contribuinte', 'Fornecimento por transportador autônomo não contribuinte, observado o art. 169 da Lei Complementar nº 214, de 2025.', 'Art. 169. O contribuinte de IBS e de CBS sujeito ao regime regular poderá apropriar créditos presumidos dos referidos tributos relativos às aquisições de serviço de transporte de carga de transportador autônomo pessoa física que não seja contribuinte dos referidos tributos ou que seja inscrito como MEI.', 'Art. 169', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art169', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410016, '410016', 410, 'Fornecimento ou aquisição de resíduos sólidos', 'Fornecimento ou aquisição de resíduos sólidos, observado o art. 170 da Lei Complementar nº 214, de 2025.', 'Art. 170. O contribuinte de IBS e de CBS sujeito ao regime regular poderá apropriar créditos presumidos dos referidos tributos relativos às aquisições de resíduos sólidos de coletores incentivados para utilização em processo de destinação final ambientalmente adequada.', 'Art. 170', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art170', '0', '1', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410017, '410017', 410, 'Aquisição de bem móvel com crédito presumido sob condição de revenda realizada', 'Aquisição de bem móvel com crédito presumido sob condição de revenda realizada, observado o art. 171 da Lei Complementar nº 214, de 2025.', 'Art. 171. O contribuinte de IBS e de CBS sujeito ao regime regular poderá apropriar créditos presumidos dos referidos tributos relativos às aquisições, para revenda, de bem móvel usado de pessoa física que não seja contribuinte dos referidos tributos ou que seja inscrita como MEI.', 'Art. 171', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art171', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410018, '410018', 410, 'Operações relacionadas aos fundos garantidores e executores de políticas públicas', 'Operações relacionadas aos fundos garantidores e executores de políticas públicas, inclusive de habitação, previstos em lei, assim entendidas os serviços prestados ao fundo pelo seu agente operador e por entidade encarregada da sua administração, observado o art. 213 da Lei Complementar nº 214, de 2025.', 'Art. 213. Não ficam sujeitas à incidência do IBS e da CBS as operações relacionadas aos demais fundos garantidores e executores de políticas públicas, inclusive de habitação e de desenvolvimento regional, previstos em lei.', 'Art. 213', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art213', '0', '0', '0', '0', '0', null, '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410019, '410019', 410, 'Exclusão da gorjeta na base de cálculo no fornecimento de alimentação', 'Exclusão da gorjeta na base de cálculo no fornecimento de alimentação, observado o art. 274 da Lei Complementar nº 214, de 2025.', 'Art. 274. A base de cálculo do IBS e da CBS é o valor da operação de fornecimento de alimentação e das bebidas de que trata o § 1o do art. 273 desta Lei Complementar.
 Parágrafo único. Ficam excluídos da base de cálculo: 
 I - a gorjeta incidente no fornecimento de alimentação, desde que: 
 a) seja repassada integralmente ao empregado, sem prejuízo dos valores da gorjeta que forem retidos pelo empregador em virtude de determinação legal; e 
 b) seu valor não exceda a 15% (quinze por cento) do valor total do fornecimento de alimento e bebidas;', 'Art. 274, I', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art274', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410020, '410020', 410, 'Exclusão do valor de intermediação na base de cálculo no fornecimento de alimentação', 'Exclusão do valor de intermediação na base de cálculo no fornecimento de alimentação, observado o art. 274 da Lei Complementar nº 214, de 2025.', 'Art. 274. A base de cálculo do IBS e da CBS é o valor da operação de fornecimento de alimentação e das bebidas de que trata o § 1º do art. 273 desta Lei Complementar.
 Parágrafo único. Ficam excluídos da base de cálculo:
 II - os valores não repassados aos bares e restaurantes pelo serviço de entrega e intermediação de pedidos de alimentação e bebidas por plataforma digital.', 'Art. 274, II', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art274', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410021, '410021', 410, 'Contribuição de que trata o art. 149-A da Constituição Federal', 'Contribuição de que trata o art. 149-A da Constituição Federal, observado o art. 12 da Lei Complementar nº 214, de 2025.', 'Art. 12 
§ 2º Não integram a base de cálculo do IBS e da CBS:
 VI - a contribuição de que trata o art. 149-A da Constituição Federal.', 'Art. 12 § 2º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art12', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410022, '410022', 410, 'Consolidação da propriedade do bem pelo credor', 'Consolidação da propriedade pelo credor de bens móveis ou imóveis que tenham sido objeto de garantia, observado o art. 200 da Lei Complementar nº 214, de 2025.', 'Art. 200. Na alienação de bens móveis ou imóveis que tenham sido objeto de garantia constituída em favor de credor sujeito ao regime específico desta Seção, cuja propriedade tenha sido por ele consolidada ou a ele transmitida em pagamento da dívida, deverá ser observado o seguinte:
 I - a consolidação da propriedade do bem pelo credor não estará sujeita à incidência do IBS e da CBS;', 'Art. 200, I', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art200', '0', '0', '0', '0', '0', null, '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410023, '410023', 410, 'Alienação de bens móveis ou imóveis que tenham sido objeto de garantia em que o prestador da garantia não seja contribuinte', 'Alienação de bens móveis ou imóveis que tenham sido objeto de garantia constituída em favor de credor em que o prestador da garantia não seja contribuinte, observado o art. 200 da Lei Complementar nº 214, de 2025.', 'Art. 200. Na alienação de bens móveis ou imóveis que tenham sido objeto de garantia constituída em favor de credor sujeito ao regime específico desta Seção, cuja propriedade tenha sido por ele consolidada ou a ele transmitida em pagamento da dívida, deverá ser observado o seguinte:
 II - na alienação do bem pelo credor:
 a) não haverá incidência do IBS e da CBS, se o prestador da garantia não for contribuinte desses tributos;', 'Art. 200, II, a', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art200', '0', '0', '0', '0', '0', null, '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410024, '410024', 410, 'Consolidação da propriedade do bem pelo grupo de consórcio', 'Consolidação da propriedade pelo grupo de consórcio de bem que tenha sido objeto de garantia, observado o art. 204 da Lei Complementar nº 214, de 2025.', 'Art. 204. Na administração de consórcio de que trata o inciso VII do caput do art. 182 desta Lei Complementar, para fins de determinação da base de cálculo, as receitas dos serviços compreendem todas as tarifas, comissões e taxas, bem como os respectivos encargos, multas e juros, decorrentes de contrato de participação em grupo de consórcio, efetivamente pagas, pelo regime de caixa.
 § 3º Na execução de garantia de consorciado, com recebimento dos valores pelo grupo de consórcio, deverá ser observado o seguinte:
 I - a consolidação da propriedade do bem pelo grupo de consórcio não estará sujeita à incidência do IBS e da CBS;', 'Art. 204, § 3º, I', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art204', '0', '0', '0', '0', '0', null, '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410025, '410025', 410, 'Alienação de bem que tenha sido objeto de garantia em que o prestador da garantia não seja contribuinte', 'Alienação de bem que tenha sido objeto de garantia constituída em favor do grupo de consórcio em que o prestador da garantia não seja contribuinte, observado o art. 204 da Lei Complementar nº 214, de 2025.', 'Art. 204. Na administração de consórcio de que trata o inciso VII do caput do art. 182 desta Lei Complementar, para fins de determinação da base de cálculo, as receitas dos serviços compreendem todas as tarifas, comissões e taxas, bem como os respectivos encargos, multas e juros, decorrentes de contrato de participação em grupo de consórcio, efetivamente pagas, pelo regime de caixa.
 § 3º Na execução de garantia de consorciado, com recebimento dos valores pelo grupo de consórcio, deverá ser observado o seguinte:
 II - na alienação do bem pelo grupo de consórcio:
 a) não haverá incidência do IBS e da CBS, se o consorciado não for contribuinte do IBS e da CBS;', 'Art. 204, § 3º II, a', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art204', '0', '0', '0', '0', '0', null, '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410026, '410026', 410, 'Doação e amostras grátis com anulação de crédito', 'Doações e amostras grátis sem contraprestação em benefício do doador, com anulação de crédito apropriados pelo doador referente ao fornecimento doado, observado o art. 6º da Lei Complementar nº 214, de 2025.', 'Art. 6º O IBS e a CBS não incidem sobre:
 VIII - doações sem contraprestação em benefício do doador;
 § 2º Caso as doações de que trata o inciso VIII do caput deste artigo tenham por objeto bens ou serviços que tenham permitido a apropriação de créditos pelo doador, inclusive na produção:
 II - por opção do contribuinte, os créditos serão anulados.', 'Art. 6º, § 2º II', null, 0, 0, date '2026-01-01', null, date '2026-10-08', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art6', '0', '0', '0', '0', '0', null, '1', '1', '1', '1', '1', '1', '1', '1', '0', '1', '1', '0', '1', '1', '1', '1')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410027, '410027', 410, 'Exportação de serviço ou de bem imaterial', 'Fornecimento de bens e serviços, desde que vinculados direta e exclusivamente à exportação de bens materiais ou associados à entrega no exterior de bens materiais, observado o art. 6º da Lei Complementar nº 214, de 2025.', 'Art. 80. Para fins do disposto no art. 79 desta Lei Complementar, considera-se exportação de serviço ou de bem imaterial, inclusive direitos, o fornecimento para residente ou domiciliado no exterior e consumo no exterior.
II - o fornecimento dos seguintes bens e serviços, desde que vinculados direta e exclusivamente à exportação de bens materiais ou associados à entrega no exterior de bens materiais:
a) intermediação na distribuição de mercadorias no exterior (comissão de agente);
b) seguro de cargas;
c) despacho aduaneiro;
d) armazenagem de mercadorias;
e) transporte rodoviário, ferroviário, aéreo, aquaviário ou multimodal de cargas;
f) manuseio de cargas;
g) manuseio de contêineres;
h) unitização ou desunitização de cargas;
i) consolidação ou desconsolidação documental de cargas;
j) agenciamento de transporte de cargas;
k) remessas expressas;
l) pesagem e medição de cargas;
m) refrigeração de cargas;
n) arrendamento mercantil operacional ou locação de contêineres;
o) instalação e montagem de mercadorias exportadas; e
p) treinamento para uso de mercadorias exportadas.', 'Art. 80 II', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art80', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '1', '1', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410028, '410028', 410, 'Operações com bens imóveis realizadas por pessoas físicas não consideradas contribuintes', 'Operações com bens imóveis realizadas por pessoas físicas não consideradas contribuintes do regime regular do IBS e da CBS, observado o art. 251 da Lei Complementar nº 214, de 2025.', 'Art. 251. As operações com bens imóveis realizadas por contribuintes que apurarem o IBS e a CBS no regime regular ficam sujeitas ao regime específico previsto neste Capítulo.
 § 1º As pessoas físicas que realizarem operações com bens imóveis serão consideradas contribuintes do regime regular do IBS e da CBS e sujeitas ao regime de que trata este Capítulo, nos casos de:', 'Art. 251, § 1º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art251', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410029, '410029', 410, 'Operações acobertadas somente pelo ICMS', 'Operações não sujeitas à incidência de IBS e de CBS, alcançadas apenas por obrigação acessória do ICMS, observado o art. 4º da Lei Complementar nº 214, de 2025.', 'Art. 4º O IBS e a CBS incidem sobre operações onerosas com bens ou com serviços.
 § 2º Para fins do disposto neste artigo, considera-se operação onerosa com bens ou com serviços qualquer fornecimento com contraprestação, incluindo o decorrente de:
 I - compra e venda, troca ou permuta, dação em pagamento e demais espécies de alienação;
 II - locação;
 III - licenciamento, concessão, cessão;
 IV - mútuo oneroso;
 V - doação com contraprestação em benefício do doador;
 VI - instituição onerosa de direitos reais;
 VII - arrendamento, inclusive mercantil; e
 VIII - prestação de serviços.', 'Art. 4º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art4', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410030, '410030', 410, 'Estorno de crédito por perecimento, deteriorização, roubo, furto ou extravio.', 'Estorno de crédito apropriado de bens adquiridos e venham a perecer, deteriorar-se ou ser objeto de roubo, furto ou extravio, observado o art. 47 da Lei Complementar nº 214, de 2025.', 'Art. 47. O contribuinte sujeito ao regime regular poderá apropriar créditos do IBS e da CBS quando ocorrer a extinção por qualquer das modalidades previstas no art. 27 dos débitos relativos às operações em que seja adquirente, excetuadas exclusivamente aquelas consideradas de uso ou consumo pessoal, nos termos do art. 57 desta Lei Complementar, e as demais hipóteses previstas nesta Lei Complementar.
§ 6º O adquirente deverá estornar o crédito apropriado caso o bem adquirido venha a perecer, deteriorar-se ou ser objeto de roubo, furto ou extravio.', 'Art. 47, § 6º ', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art47', '0', '0', '0', '0', '0', null, '1', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410031, '410031', 410, 'Fornecimento em período anterior ao início de vigência de incidências de CBS e IBS', 'Fornecimento em período anterior ao início de vigência de incidências de CBS e IBS, observado o art. 544 da Lei Complementar nº 214, de 2025.', 'Art. 544. Esta Lei Complementar entra em vigor na data de sua publicação, produzindo efeitos:
VI - a partir de 1º de janeiro de 2026, em relação aos demais dispositivos.', 'Art. 544, VI', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art544', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '1', '1', '1', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410032, '410032', 410, 'Tributos incidentes na operação que não integram a base de cálculo do IBS e da CBS', 'Tributos incidentes na operação que não integram a base de cálculo do IBS e da CBS, observado o art. 12 da Lei Complementar nº 214, de 2025.', 'Art. 12.
§ 2º Não integram a base de cálculo do IBS e da CBS:
V - o montante incidente na operação dos tributos a que se referem o inciso II do caput do art. 155, o inciso III do caput do art. 156 e a alínea “b” do inciso I e o inciso IV do caput do art. 195 da Constituição Federal, e da Contribuição para os Programas de Integração Social e de Formação do Patrimônio do Servidor Público (Contribuição para o PIS/Pasep) a que se refere o art. 239 da Constituição Federal, de 1º de janeiro de 2026 a 31 de dezembro de 2032;', 'Art. 12, §2º V', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art12', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '1', '1', '1', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410033, '410033', 410, 'Operações de Fundos de Investimento Imobiliário (FII) e Fundos de Investimento nas Cadeias Produtivas do Agronegócio (Fiagro)', 'Operações com bens imóveis, inclusive operações com direitos reais sobre bens imóveis, realizadas por Fundos de Investimento Imobiliário (FII) e Fundos de Investimento nas Cadeias Produtivas do Agronegócio (Fiagro), observado o art. 26 da Lei Complementar nº 214, de 2025.', 'Art. 26.
§ 5º-A. Para fins do disposto no inciso V do caput deste artigo, não são contribuintes do IBS e da CBS:
I – os Fundos de Investimento Imobiliário (FII) e os Fundos de Investimento nas Cadeias Produtivas do Agronegócio (Fiagro), de que trata a Lei nº 8.668, de 25 de junho de 1993, que realizem operações com bens imóveis, inclusive operações com direitos reais sobre bens imóveis, e que, cumulativamente:
(...)
II – os FII e os Fiagro que realizem operações com bens imóveis, inclusive operações com direitos reais sobre bens imóveis, e que não atendam às condições estabelecidas no inciso I deste parágrafo, cujas cotas sejam detidas, direta ou indiretamente, em mais de 95% (noventa e cinco por cento), por:', 'Art. 26, § 5º-A, I e II', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art26', '0', '0', '0', '0', '0', null, '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410034, '410034', 410, 'Operações de fundos de investimento', 'Fundos de investimento cujo patrimônio seja constituído exclusivamente por aplicações em participações societárias, certificados, direitos, títulos, valores mobiliários e demais ativos financeiros permitidos pela Comissão de Valores Mobiliários, observado o art. 26 da Lei Complementar nº 214, de 2025.', 'Art. 26.
§ 5º-A. Para fins do disposto no inciso V do caput deste artigo, não são contribuintes do IBS e da CBS:
III – os demais fundos de investimento cujo patrimônio seja constituído exclusivamente por aplicações em participações societárias, certificados, direitos, títulos, valores mobiliários e demais ativos financeiros permitidos pela Comissão de Valores Mobiliários, observado o disposto no § 6º-A e no § 8º-A deste artigo.', 'Art. 26, § 5º-A, III', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art26', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410035, '410035', 410, 'Fornecimento realizado por nanoempreendedor', 'Fornecimento realizado por nanoempreendedor, observado o art. 26 da Lei Complementar nº 214, de 2025.', 'Art. 26. Não são contribuintes do IBS e da CBS, ressalvado o disposto no inciso II do § 1º do art. 156-A da Constituição Federal:
IV - nanoempreendedor, assim entendido a pessoa física que tenha auferido receita bruta inferior a 50% (cinquenta por cento) do limite estabelecido para adesão ao regime do MEI previsto no § 1º do art. 18-A observado ainda o disposto nos §§ 4º e 4º-B do referido artigo da Lei Complementar nº 123, de 14 de dezembro de 2006, e não tenha aderido a esse regime', 'Art. 26, IV', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art26', '0', '0', '0', '0', '0', null, '0', '0', '1', '1', '1', '1', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410036, '410036', 410, 'Descontos financeiros em nota fatura', 'Descontos financeiros em nota fatura, observado o art. 12 da Lei Complementar nº 214, de 2025.', 'Art. 12. A base de cálculo do IBS e da CBS é o valor da operação, salvo disposição em contrário prevista nesta Lei Complementar.
§ 2º Não integram a base de cálculo do IBS e da CBS:
III - os descontos incondicionais;', 'Art. 12, §2º III', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art12', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '1', '1', '1', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410037, '410037', 410, 'Importação os bens materiais sem incidência de IBS e CBS', 'Importação os bens materiais sem incidência de IBS e CBS, observado o art. 66 da Lei Complementar nº 214, de 2025.', 'Art. 66. Não constituem fatos geradores do IBS e da CBS sobre a importação os bens materiais:
I - que retornem ao País nas seguintes hipóteses:
a) enviados em consignação e não vendidos no prazo autorizado;
b) devolvidos por motivo de defeito técnico, para reparo ou para substituição;
c) por motivo de modificações na sistemática de importação por parte do país importador;
d) por motivo de guerra ou de calamidade pública; ou
e) por outros fatores alheios à vontade do exportador;
III - que sejam idênticos, em igual quantidade e valor, e que se destinem à reposição de outros anteriormente importados que se tenham revelado, após sua liberação pela autoridade aduaneira, defeituosos ou imprestáveis para o fim a que se destinavam, nos termos do regulamento;e regulam a atividade pesqueira;
VII - aos quais tenha sido aplicado o regime de exportação temporária;', 'Art. 66, I,III e VII', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art66', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (410999, '410999', 410, 'Operações não onerosas sem previsão de tributação, não especificadas anteriormente', 'Operações não onerosas sem previsão de tributação, não especificadas anteriormente, observado o art. 4º da Lei Complementar nº 214, de 2025.', 'Art. 4º O IBS e a CBS incidem sobre operações onerosas com bens ou com serviços.
 § 1º As operações não onerosas com bens ou com serviços serão tributadas nas hipóteses expressamente previstas nesta Lei Complementar.', 'Art. 4º, § 1º', null, 0, 0, date '2026-01-01', null, date '2026-10-08', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art4', '0', '0', '0', '0', '0', null, '0', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '0', '1', '1', '1', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (510001, '510001', 510, 'Operações, sujeitas a diferimento, com energia elétrica, relativas à importação, geração, comercialização, distribuição e transmissão', 'Operações, sujeitas a diferimento, com energia elétrica ou com direitos a ela relacionados, relativas à importação, geração, comercialização, distribuição e transmissão, observado o art. 28 da Lei Complementar nº 214, de 2025.', 'Art. 28. Nas operações com energia elétrica ou com direitos a ela relacionados, o recolhimento do IBS e da CBS relativo a importação, geração, comercialização, distribuição e transmissão será realizado exclusivamente:
§ 1º O recolhimento do IBS e da CBS incidentes nas operações com energia elétrica, ou com direitos a ela relacionados, relativas a importação, geração, comercialização, distribuição e transmissão ocorrerá somente no fornecimento:
I - para consumo; ou
II - para contribuinte não sujeito ao regime regular do IBS e da CBS.', 'Art. 28, § 1º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 90281, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art28', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (515001, '515001', 515, 'Operações, sujeitas a diferimento, com insumos agropecuários e aquícolas (Anexo IX)', 'Operações, sujeitas a diferimento, com insumos agropecuários e aquícolas, observado o art. 138 da Lei Complementar nº 214, de 2025.', 'Art. 138. Ficam reduzidas em 60% (sessenta por cento) as alíquotas do IBS e da CBS incidentes sobre o fornecimento dos insumos agropecuários e aquícolas relacionados no Anexo IX desta Lei Complementar, com a especificação das respectivas classificações da NCM/SH e da NBS. 
 § 2º Fica diferido o recolhimento do IBS e da CBS incidentes nas seguintes operações com insumos agropecuários e aquícolas de que trata o caput:', 'Art. 138, § 2º', null, 60, 60, date '2026-01-01', null, date '2026-10-01', 9, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art138', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550001, '550001', 550, 'Exportações de bens materiais', 'Exportações de bens materiais, observado o art. 82 da Lei Complementar nº 214, de 2025.', 'Art. 82. Poderá ser suspenso o pagamento do IBS e da CBS no fornecimento de bens materiais com o fim específico de exportação a empresa comercial exportadora que atenda cumulativamente aos seguintes requisitos:', 'Art. 82', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art82', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550002, '550002', 550, 'Regime de Trânsito', 'Regime de Trânsito, observado o art. 84 da Lei Complementar nº 214, de 2025.', 'Art. 84. Fica suspenso o pagamento do IBS e da CBS incidentes na importação enquanto os bens materiais estiverem submetidos ao regime aduaneiro especial de trânsito aduaneiro, em qualquer de suas modalidades, observada a disciplina estabelecida na legislação aduaneira.', 'Art. 84', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art84', '1', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550003, '550003', 550, 'Regimes de Depósito (art. 85)', 'Regimes de Depósito, observado o art. 85 da Lei Complementar nº 214, de 2025.', 'Art. 85. Fica suspenso o pagamento do IBS e da CBS incidentes na importação enquanto os bens materiais estiverem submetidos a regime aduaneiro especial de depósito, observada a disciplina estabelecida na legislação aduaneira.', 'Art. 85', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art85', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550004, '550004', 550, 'Regimes de Depósito (art. 87)', 'Regimes de Depósito, observado o art. 87 da Lei Complementar nº 214, de 2025.', 'Art. 87. Fica suspenso o pagamento do IBS e da CBS incidentes na importação e na aquisição no mercado interno de bens materiais submetidos a regime aduaneiro especial de lojas franca, observada a disciplina estabelecida na legislação aduaneira.', 'Art. 87', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art87', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550005, '550005', 550, 'Regimes de Depósito (art. 87, Parágrafo único)', 'Regimes de Depósito, observado o art. 87 da Lei Complementar nº 214, de 2025.', 'Art. 87. 
 Parágrafo único. Aplica-se o regime previsto no caput ao fornecimento de bens materiais destinados ao uso ou consumo de bordo, em aeronaves exclusivamente em tráfego internacional com destino ao exterior e entregues em zona primária alfandegada ou área de porto organizado alfandegado.', 'Art. 87, parágrafo único', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art87', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550006, '550006', 550, 'Regimes de Permanência Temporária com suspensão total', 'Regimes de Permanência Temporária com suspensão total, observado o art. 88 da Lei Complementar nº 214, de 2025.', 'Art. 88. Fica suspenso o pagamento do IBS e da CBS incidentes na importação enquanto os bens materiais estiverem submetidos a regime aduaneiro especial de permanência temporária no País ou de saída temporária do País, observada a disciplina estabelecida na legislação aduaneira.', 'Art. 88', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art88', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550007, '550007', 550, 'Regimes de Aperfeiçoamento (Recof)', 'Regimes de Aperfeiçoamento (Recof), observado o art. 90 da Lei Complementar nº 214, de 2025.', 'Art. 90. Fica suspenso o pagamento do IBS e da CBS incidentes na importação enquanto os bens materiais estiverem submetidos a regime aduaneiro especial de aperfeiçoamento, observada a disciplina estabelecida na legislação aduaneira.', 'Art. 90', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art90', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550008, '550008', 550, 'Importação de bens para o Regime de Repetro-Temporário', 'Importação de bens para o Regime de Repetro-Temporário, de que tratam o inciso I do art. 93 da Lei Complementar nº 214, de 2025.', 'Art. 93. Observada a disciplina estabelecida na legislação aduaneira, fica suspenso o pagamento do IBS e da CBS nas seguintes operações: 
I - importação de bens destinados às atividades de exploração, de desenvolvimento e de produção de petróleo, de gás natural e de outros hidrocarbonetos fluidos previstas na legislação específica, cuja permanência no País seja de natureza temporária, constantes de relação especificada no regulamento (Repetro- Temporário);', 'Art. 93, I', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 81641, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art93', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550009, '550009', 550, 'GNL-Temporário', 'GNL-Temporário, de que trata o inciso II do art. 93 da Lei Complementar nº 214, de 2025.', 'Art. 93. Observada a disciplina estabelecida na legislação aduaneira, fica suspenso o pagamento do IBS e da CBS nas seguintes operações: 
II - importação de bens destinados às atividades de transporte, movimentação, transferência, armazenamento ou regaseificação de gás natural liquefeito constantes de relação especificada no regulamento (GNL-Temporário);', 'Art. 93, II', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 81642, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art93', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550010, '550010', 550, 'Repetro-Permanente', 'Repetro-Permanente, de que trata o inciso III do art. 93 da Lei Complementar nº 214, de 2025.', 'Art. 93. Observada a disciplina estabelecida na legislação aduaneira, fica suspenso o pagamento do IBS e da CBS nas seguintes operações: 
III - importação de bens constantes de relação especificada no regulamento cuja permanência no País seja definitiva e que sejam destinados às atividades a que se refere o inciso I deste caput (Repetro-Permanente);', 'Art. 93, III', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 81643, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art93', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550011, '550011', 550, 'Repetro-Industrialização', 'Repetro-Industrialização, de que trata o inciso IV do art. 93 da Lei Complementar nº 214, de 2025.', 'Art. 93. Observada a disciplina estabelecida na legislação aduaneira, fica suspenso o pagamento do IBS e da CBS nas seguintes operações: IV - importação ou aquisição no mercado interno de matérias-primas, produtos intermediários e materiais de embalagem para ser utilizados integralmente no processo produtivo de produto final a ser fornecido a empresa que o destine às atividades a que se refere o inciso I deste caput (Repetro-Industrialização); § 4º Fica também suspenso o pagamento do IBS e da CBS na importação ou na aquisição de bens no mercado interno por empresa denominada fabricante intermediário para a industrialização de produto intermediário a ser fornecido a empresa que o utilize no processo produtivo de que trata o inciso IV do caput deste artigo.', 'Art. 93, IV e Art. 93, § 4º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 81643, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art93', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550012, '550012', 550, 'Repetro-Nacional', 'Repetro-Nacional, de que trata o inciso V do art. 93 da Lei Complementar nº 214, de 2025.', 'Art. 93. Observada a disciplina estabelecida na legislação aduaneira, fica suspenso o pagamento do IBS e da CBS nas seguintes operações: 
V - aquisição de produto final a que se refere o inciso IV deste caput (Repetro-Nacional);', 'Art. 93, V', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 81643, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art93', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550013, '550013', 550, 'Repetro-Entreposto', 'Repetro-Entreposto, de que trata o inciso VI do art. 93 da Lei Complementar nº 214, de 2025.', 'Art. 93. Observada a disciplina estabelecida na legislação aduaneira, fica suspenso o pagamento do IBS e da CBS nas seguintes operações: 
VI - importação ou aquisição no mercado interno de bens constantes de relação especificada no regulamento, para conversão ou construção de outros bens no País, contratada por empresa sediada no exterior, cujo produto final deverá ser destinado às atividades a que se refere o inciso I deste caput (Repetro- Entreposto).', 'Art. 93, VI', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 81644, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art93', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550014, '550014', 550, 'Zona de Processamento de Exportação', 'Zona de Processamento de Exportação, observado os arts. 99 e 100 da Lei Complementar nº 214, de 2025.', 'Art. 99. As importações ou as aquisições no mercado interno de máquinas, de aparelhos, de instrumentos e de equipamentos realizadas por empresa autorizada a operar em zonas de processamento de exportação serão efetuadas com suspensão do pagamento do IBS e da CBS. Art. 100. As importações ou as aquisições no mercado interno de matérias-primas, de produtos intermediários e de materiais de embalagem realizadas por empresa autorizada a operar em zonas de processamento de exportação serão efetuadas com suspensão do pagamento do IBS e da CBS.', 'Arts. 99 e 100', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art99', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550015, '550015', 550, 'Regime Tributário para Incentivo à Modernização e à Ampliação da Estrutura Portuária', 'Regime Tributário para Incentivo à Modernização e à Ampliação da Estrutura Portuária - Reporto, observado o art. 105 da Lei Complementar nº 214, de 2025.', 'Art. 105. Observada a disciplina estabelecida na legislação específica, serão efetuadas com suspensão do pagamento do IBS e da CBS as importações e as aquisições no mercado interno de máquinas, equipamentos, peças de reposição e outros bens realizadas diretamente pelos beneficiários do Regime Tributário para Incentivo à Modernização e à Ampliação da Estrutura Portuária (Reporto) e destinadas ao seu ativo imobilizado para utilização exclusiva na execução de serviços de:', 'Art. 105', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 81861, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art105', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550016, '550016', 550, 'Regime Especial de Incentivos para o Desenvolvimento da Infraestrutura', 'Regime Especial de Incentivos para o Desenvolvimento da Infraestrutura - Reidi, observado o art. 106 da Lei Complementar nº 214, de 2025.', 'Art. 106. Observada a disciplina estabelecida na legislação específica, serão efetuadas com suspensão do pagamento do IBS e da CBS as importações e as aquisições no mercado interno de máquinas, aparelhos, instrumentos e equipamentos, novos, e de materiais de construção, realizadas diretamente pelos beneficiários do Regime Especial de Incentivos para o Desenvolvimento da Infraestrutura (Reidi) para utilização ou incorporação em obras de infraestrutura destinadas ao ativo imobilizado.', 'Art. 106', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art106', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550017, '550017', 550, 'Regime Tributário para Incentivo à Atividade Naval - Renaval (Art. 107, I)', 'Fornecimentos de embarcações registradas ou pré-registradas no Registro Especial Brasileiro - REB para incorporação ao ativo imobilizado de adquirente sujeito ao regime regular do IBS e da CBS, observado o art. 107 da Lei Complementar nº 214, de 2025.', 'Art. 107. O Regime Tributário para Incentivo à Atividade Econômica Naval – Renaval permite aos beneficiários previamente habilitados suspensão do pagamento de IBS e CBS:
I - nos fornecimentos de embarcações registradas ou pré-registradas no Registro Especial Brasileiro - REB instituído pelo art. 11 da Lei nº 9.432, de 8 de janeiro de 1997, para incorporação ao ativo imobilizado de adquirente sujeito ao regime regular do IBS e da CBS;', 'Art. 107, I', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art107', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550018, '550018', 550, 'Desoneração da aquisição de bens de capital', 'Desoneração da aquisição de bens de capital, observado o art. 109 da Lei Complementar nº 214, de 2025.', 'Art. 109. Ato conjunto do Poder Executivo da União e do Comitê Gestor do IBS poderá definir hipóteses em que importações e aquisições no mercado interno de bens de capital por contribuinte no regime regular serão realizadas com suspensão do pagamento do IBS e da CBS, não se aplicando o disposto no art. 108 desta Lei Complementar.', 'Art. 109', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 81961, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art109', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550019, '550019', 550, 'Importação de bem material por indústria incentivada para utilização na ZFM', 'Importação de bem material por indústria incentivada para utilização na Zona Franca de Manaus, observado o art. 443 da Lei Complementar nº 214, de 2025.', 'Art. 443. Fica suspensa a incidência do IBS e da CBS na importação de bem material realizada por indústria incentivada para utilização na Zona Franca de Manaus.', 'Art. 443', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art443', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550020, '550020', 550, 'Áreas de livre comércio', 'Áreas de livre comércio, observado o art. 461 da Lei Complementar nº 214, de 2025.', 'Art. 461. Fica suspensa a incidência do IBS e da CBS na importação de bem material realizada por indústria habilitada na forma do inciso II do caput do art. 460 desta Lei Complementar e sujeita ao regime regular do IBS e da CBS para incorporação em seu processo produtivo.', 'Art. 461', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art461', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550021, '550021', 550, 'Industrialização destinada a exportações', 'Fornecimento de produtos agropecuários in natura para contribuinte do regime regular que promova industrialização destinada a exportação, observado o art. 82 da Lei Complementar nº 214, de 2025.', 'Art. 82.
 § 11. Também fica suspenso o pagamento do IBS e da CBS no fornecimento de produtos agropecuários in natura para contribuinte do regime regular que promova industrialização destinada a exportação para o exterior:', 'Art. 82, § 11', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art82', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550022, '550022', 550, 'Regime Especial de Incentivos para a Produção de Hidrogênio de Baixa Emissão de Carbono (Rehidro)', 'Regime Especial de Incentivos para a Produção de Hidrogênio de Baixa Emissão de Carbono (Rehidro), observado o art. 106 da Lei Complementar nº 214, de 2025.', 'Art. 106.
§ 7º Os benefícios fiscais do regime especial de que trata este artigo aplicam-se também aos beneficiários do Regime Especial de Incentivos para a Produção de Hidrogênio de Baixa Emissão de Carbono (Rehidro), instituído pela Lei nº 14.948, de 2 de agosto de 2024, observada a disciplina estabelecida na legislação específica', 'Art. 106, § 7º ', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art106', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550023, '550023', 550, 'Operações com hidrocarbonetos líquidos derivados de petróleo não combustíveis ou de gás natural, inclusive nafta', 'Operações com hidrocarbonetos líquidos derivados de petróleo não combustíveis ou de gás natural, inclusive nafta, observado o art. 172 da Lei Complementar nº 214, de 2025.', 'Art. 172.
§ 2º Ato conjunto da RFB e do CGIBS preverá hipóteses de suspensão do IBS e da CBS incidentes nas operações com hidrocarbonetos líquidos derivados de petróleo não combustíveis ou de gás natural, inclusive nafta, desde que:
I – os adquirentes sejam centrais petroquímicas devidamente autorizadas pela ANP;
II – sejam utilizados como insumo pela indústria petroquímica; e
III – obedeçam a critérios e condições estabelecidos no referido ato conjunto.', 'Art. 172, § 2º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art172', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550024, '550024', 550, 'Regime Tributário para Incentivo à Atividade Naval - Renaval (Art. 107, II)', 'Importações e nas aquisições no mercado interno de máquinas, equipamentos e veículos destinados a utilização nas atividades de que trata o inciso IIIdo art. 107 efetuadas para incorporação a seu ativo imobilizado, observado o art. 107 da Lei Complementar nº 214, de 2025.', 'Art. 107. O Regime Tributário para Incentivo à Atividade Econômica Naval – Renaval permite aos beneficiários previamente habilitados suspensão do pagamento de IBS e CBS:
II - nas importações e nas aquisições no mercado interno de máquinas, equipamentos e veículos destinados a utilização nas atividades de que trata o inciso III efetuadas para incorporação a seu ativo imobilizado; ', 'Art. 107, II', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art107', '1', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550025, '550025', 550, 'Regime Tributário para Incentivo à Atividade Naval - Renaval (Art. 107, III)', 'Importações e nas aquisições no mercado interno de matérias-primas, produtos intermediários, partes, peças e componentes para utilização na construção, conservação, modernização e reparo de embarcações pré-registradas ou registradas no REB, observado o art. 107 da Lei Complementar nº 214, de 2025.', 'Art. 107. O Regime Tributário para Incentivo à Atividade Econômica Naval – Renaval permite aos beneficiários previamente habilitados suspensão do pagamento de IBS e CBS:
III - nas importações e nas aquisições no mercado interno de matérias-primas, produtos intermediários, partes, peças e componentes para utilização na construção, conservação, modernização e reparo de embarcações pré-registradas ou registradas no REB.', 'Art. 107, III', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art107', '1', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550026, '550026', 550, 'Regimes de admissão temporária com suspensão total do pagamento dos tributos (ZFM)', 'Regimes de admissão temporária com suspensão total do pagamento dos tributos durante o período de sua permanência na Zona Franca de Manaus, observado o art. 89 da Lei Complementar nº 214, de 2025.', 'Art. 89. § 3º O disposto no caput deste artigo não se aplica: II - até a data estabelecida pelo art. 92-A do Ato das Disposições Constitucionais Transitórias, aos bens importados temporariamente e para utilização econômica por empresas que se enquadrem nas disposições do Decreto-Lei nº 288, de 28 de fevereiro de 1967, durante o período de sua permanência na Zona Franca de Manaus, os quais serão submetidos ao regime de admissão temporária com suspensão total do pagamento dos tributos.', 'Art. 89, § 3º, II', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art89', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550027, '550027', 550, 'Regimes de Aperfeiçoamento (Drawback)', 'Regimes de Aperfeiçoamento (Drawback), observado o art. 90 da Lei Complementar nº 214, de 2025.', 'Art. 90. Fica suspenso o pagamento do IBS e da CBS incidentes na importação enquanto os bens materiais estiverem submetidos a regime aduaneiro especial de aperfeiçoamento, observada a disciplina estabelecida na legislação aduaneira.', 'Art. 90', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art90', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550028, '550028', 550, 'Regimes de Aperfeiçoamento (Admissão temporária)', 'Regimes de Aperfeiçoamento (Admissão temporária), observado o art. 90 da Lei Complementar nº 214, de 2025.', 'Art. 90. Fica suspenso o pagamento do IBS e da CBS incidentes na importação enquanto os bens materiais estiverem submetidos a regime aduaneiro especial de aperfeiçoamento, observada a disciplina estabelecida na legislação aduaneira.', 'Art. 90', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art90', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (550029, '550029', 550, 'Zona de Processamento de Exportação', 'Zona de Processamento de Exportação, observado os art. 102 da Lei Complementar nº 214, de 2025.', 'Art. 102. Aplica-se o tratamento estabelecido nos arts. 99 e 100 desta Lei Complementar às aquisições de máquinas, de aparelhos, de instrumentos, de equipamentos, de matérias-primas, de produtos intermediários e de materiais de embalagem realizadas entre empresas autorizadas a operar em zonas de processamento de exportação.', 'Art. 102', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art99', '1', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (620001, '620001', 620, 'Tributação monofásica sobre combustíveis', 'Tributação monofásica sobre combustíveis, observados os art. 172 da Lei Complementar nº 214, de 2025.', 'Art. 172. O IBS e a CBS incidirão uma única vez sobre as operações, ainda que iniciadas no exterior, com os seguintes combustíveis, qualquer que seja a sua finalidade.', 'Art. 172', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 91721, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art172', '0', '0', '1', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (620002, '620002', 620, 'Tributação monofásica com responsabilidade pela retenção sobre combustíveis', 'Tributação monofásica com responsabilidade pela retenção sobre combustíveis, observado o art. 178 da Lei Complementar nº 214, de 2025.', 'Art. 178. Fica atribuída à refinaria de petróleo ou suas bases, à CPQ, ao formulador de combustíveis e ao importador, relativamente ao percentual de biocombustível utilizado na mistura, nas operações com gasolina A, a responsabilidade pela retenção e pelo recolhimento do IBS e da CBS incidentes nas importações de EAC ou sobre as saídas do estabelecimento produtor de EAC.', 'Art. 178', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 91722, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art178', '0', '0', '1', '1', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (620003, '620003', 620, 'Tributação monofásica com responsabilidade de retenção de tributos por terceiros', 'Tributação monofásica com responsabilidade de retenção de tributos por terceiros, observado o art. 178 da Lei Complementar nº 214, de 2025.', 'Art. 178. Fica atribuída à refinaria de petróleo ou suas bases, à CPQ, ao formulador de combustíveis e ao importador, relativamente ao percentual de biocombustível utilizado na mistura, nas operações com gasolina A, a responsabilidade pela retenção e pelo recolhimento do IBS e da CBS incidentes nas importações de EAC ou sobre as saídas do estabelecimento produtor de EAC.', 'Art. 178', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 91723, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art178', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (620004, '620004', 620, 'Tributação monofásica sobre mistura de EAC com gasolina A em percentual superior ao obrigatório', 'Tributação monofásica sobre mistura de EAC com gasolina A em percentual superior ou inferior ao obrigatório, observado o art. 179 da Lei Complementar nº 214, de 2025.', 'Art. 179. Nas operações com EAC: 
 II - a distribuidora de combustíveis que realizar mistura de EAC com gasolina A em percentual: 
 a) superior ao obrigatório, fica obrigada a recolher o IBS e a CBS de que trata o art. 172 desta Lei Complementar em relação ao volume de biocombustível correspondente ao que exceder ao percentual obrigatório de mistura; e', 'Art. 179, II, a', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 91724, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art179', '0', '0', '0', '0', '1', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (620005, '620005', 620, 'Tributação monofásica sobre mistura de EAC com gasolina A em percentual inferior ao obrigatório', 'Tributação monofásica sobre mistura de EAC com gasolina A em percentual superior ou inferior ao obrigatório, observado o art. 179 da Lei Complementar nº 214, de 2025.', 'Art. 179. Nas operações com EAC: 
 II - a distribuidora de combustíveis que realizar mistura de EAC com gasolina A em percentual: 
 b) inferior ao obrigatório, terá direito ao ressarcimento do IBS e da CBS de que trata o art. 172 desta Lei Complementar em relação ao volume de biocombustível correspondente ao misturado a menor do que o percentual obrigatório de mistura.', 'Art. 179, II, b', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 91725, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art179', '0', '0', '0', '0', '1', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (620006, '620006', 620, 'Tributação monofásica sobre combustíveis cobrada anteriormente', 'Tributação monofásica sobre combustíveis cobrada anteriormente, observador o art. 180 da Lei Complementar nº 214, de 2025.', 'Art. 180. É vedada a apropriação de créditos em relação às aquisições de combustíveis sujeitos à incidência única do IBS e da CBS, quando destinadas à distribuição, à comercialização ou à revenda.', 'Art. 180', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 91726, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art180', '0', '0', '0', '0', '1', null, '0', '0', '1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (620007, '620007', 620, 'Perecimento, deteriorização, roubo, furto ou extravio no regime monofásico', 'Perecimento, deteriorização, roubo, furto ou extravio no regime monofásico sem estorno de crédito, observado o art. 47 da Lei Complementar nº 214, de 2025.', 'Art. 47. O contribuinte sujeito ao regime regular poderá apropriar créditos do IBS e da CBS quando ocorrer a extinção por qualquer das modalidades previstas no art. 27 dos débitos relativos às operações em que seja adquirente, excetuadas exclusivamente aquelas consideradas de uso ou consumo pessoal, nos termos do art. 57 desta Lei Complementar, e as demais hipóteses previstas nesta Lei Complementar.
§ 6º O adquirente deverá estornar o crédito apropriado caso o bem adquirido venha a perecer, deteriorar-se ou ser objeto de roubo, furto ou extravio.', 'Art. 47, § 6º ', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art47', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (800001, '800001', 800, 'Fusão, cisão ou incorporação', 'Fusão, cisão ou incorporação, observado o art. 55 da Lei Complementar nº 214, de 2025.', 'Art. 55. É vedada a transferência, a qualquer título, para outra pessoa ou entidade sem personalidade jurídica, de créditos do IBS e da CBS.
 Parágrafo único. Na hipótese de fusão, cisão ou incorporação, os créditos apropriados e ainda não utilizados poderão ser transferidos para a pessoa jurídica sucessora, ficando preservada a data original da apropriação dos créditos para efeitos da contagem do prazo de que trata o art. 54 desta Lei Complementar.', 'Art. 55', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art55', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (800002, '800002', 800, 'Transferência de crédito do associado, inclusive as cooperativas singulares', 'Transferência de crédito do associado, inclusive as cooperativas singulares, para cooperativa de que participa das operações antecedentes às operações em que fornece bens e serviços e os créditos presumidos, observado o art. 272 da Lei Complementar nº 214, de 2025.', 'Art. 272. O associado sujeito ao regime regular do IBS e da CBS, inclusive as cooperativas singulares, que realizar operações com a redução de alíquota de que trata o inciso I do caput do art. 271 poderá transferir os créditos das operações antecedentes às operações em que fornece bens e serviços e os créditos presumidos à cooperativa de que participa, não se aplicando o disposto no art. 55 desta Lei Complementar.', 'Art. 272', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art272', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (810001, '810001', 810, 'Crédito presumido de IBS sobre o valor apurado nos fornecimentos a partir da ZFM', 'Crédito presumido de IBS sobre o valor apurado nos fornecimentos a partir da Zona Franca de Manaus, observado o art. 450 da Lei Complementar nº 214, de 2025.', 'Art. 450. São concedidos à indústria incentivada na Zona Franca de Manaus créditos presumidos de IBS e de CBS relativos à operação que destine ao território nacional, inclusive para a própria Zona Franca de Manaus, bem material produzido pela própria indústria incentivada na referida área nos termos do projeto econômico aprovado, exceto em relação às operações previstas no art. 448 desta Lei Complementar.
§ 1º O crédito presumido de IBS de que trata o caput será calculado mediante a aplicação dos seguintes percentuais sobre o saldo devedor do IBS no período de apuração:', 'Art. 450, § 1º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art450', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (811001, '811001', 811, 'Anulação de Crédito por Saídas Imunes/Isentas', 'Anulação de crédito proporcional ao valor das operações imunes e isentas, observado o art. 51 da Lei Complementar nº 214, de 2025.', 'Art. 51. A imunidade e a isenção acarretarão a anulação dos créditos relativos às operações anteriores.
 § 1º A anulação dos créditos de que trata o caput deste artigo será proporcional ao valor das operações imunes e isentas sobre o valor de todas as operações do fornecedor.', 'Art. 51', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art51', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (811002, '811002', 811, 'Débitos de notas fiscais não processadas na apuração', 'Débitos de notas fiscais não processadas na apuração, observado o art. 45 da Lei Complementar nº 214, de 2025.', 'Art. 45. Para cada período de apuração, o contribuinte deverá apurar, separadamente, o saldo do IBS e da CBS, que corresponderá à diferença entre os valores: 
 § 1º O contribuinte poderá realizar ajustes positivos ou negativos no saldo apurado na forma do caput deste artigo, nos termos previstos no regulamento.', 'Art. 45', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art45', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (811003, '811003', 811, 'Desenquadramento do Simples Nacional', 'Débitos apurados após o desenquadramento do regime Simples Nacional, observado o art. 41 da Lei Complementar nº 214, de 2025.', 'Art. 41. O regime regular do IBS e da CBS compreende todas as regras de incidência e de apuração previstas nesta Lei Complementar, incluindo aquelas aplicáveis aos regimes diferenciados e aos regimes específicos. 
 § 2º Os contribuintes optantes pelo Simples Nacional ou pelo MEI ficam sujeitos às regras desses regimes.', 'Art. 41', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art41', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (820001, '820001', 820, 'Documento com informações de fornecimento de serviços de planos de assistência à saúde elencados no art. 234 da Lei Complementar nº214, de 2025
', 'Documento com informações de fornecimento de serviços de planos de assistência à saúde elencados no art. 234 da Lei Complementar nº 214, de 2025, mas com tributação realizada por outro meio', 'Art. 234. Os planos de assistência à saúde ficam sujeitos a regime específico de incidência do IBS e da CBS, de acordo com o disposto neste Capítulo, nos casos em que esses serviços sejam prestados por:', 'Art. 234', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 92341, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art234', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (820002, '820002', 820, 'Documento com informações de fornecimento de serviços de planos de assistência funerária', 'Documento com informações de fornecimento de serviços de planos de assinstência funerária, mas com tributação realizada por outro meio, observado o art. 236 da Lei Complementar nº 214, de 2025.', 'Art. 236. Os planos de assistência funerária ficam sujeitos ao disposto nos arts. 234 a 242 desta Lei Complementar.', 'Art. 236', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 92361, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art236', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (820003, '820003', 820, 'Documento com informações de fornecimento de serviços de planos de assistência à saúde de animais domésticos', 'Documento com informações de fornecimento de serviços de planos de assinstência à saúde de animais domésticos, mas com tributação realizada por outro meio, observado o art. 243 da Lei Complementar nº 214, de 2025.', 'Art. 243. Os planos de assistência à saúde de animais domésticos ficam sujeitos ao disposto nos arts. 234 a 242 desta Lei Complementar, com exceção das alíquotas aplicáveis, que serão nacionalmente uniformes e corresponderão à soma das alíquotas de referência de cada esfera federativa, reduzidas em 30% (trinta por cento), vedado o crédito ao adquirente.', 'Art. 243', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 92431, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art243', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (820004, '820004', 820, 'Documento com informações de prestação de serviços de consursos de prognósticos', 'Documento com informações de prestação de serviços de consursos de prognósticos, mas com tributação realizada por outro meio, observado o art. 248 da Lei Complementar nº 214, de 2025.', 'Art. 248. A empresa que opera concursos de prognósticos deverá apresentar obrigação acessória, na forma do regulamento, contendo, no mínimo, informações sobre o local onde a aposta é efetuada e os valores das apostas e das premiações pagas.', 'Art. 248', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art248', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (820005, '820005', 820, 'Documento com informações de alienação de bens imóveis', 'Documento com informações de alienação de bens imóveis, mas com tributação realizada por outro meio, observado o art. 254 da Lei Complementar nº 214, de 2025.', 'Art. 254. Considera-se ocorrido o fato gerador do IBS e da CBS: 
 I - na alienação de bem imóvel, no momento do ato de alienação; 
 § 1º Para fins do disposto no inciso I do caput deste artigo, considera-se alienação a adjudicação, a celebração, inclusive de quaisquer ajustes posteriores, do contrato de alienação, ainda que mediante instrumento de promessa, carta de reserva com princípio de pagamento ou qualquer outro documento representativo de compromisso, ou quando implementada a condição suspensiva a que estiver sujeita a alienação.', 'Art. 254, § 1º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art254', '0', '0', '0', '0', '0', null, '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (820006, '820006', 820, 'Documento com informações de fornecimento de serviços de exploração de via', 'Documento com informações de fornecimento de serviços de exploração de via, mas com tributação realizada por outro meio, observado o art. 11 da Lei Complementar nº 214, de 2025.', 'Art. 11. Considera-se local da operação com:
 VIII - serviço de exploração de via, mediante cobrança de valor a qualquer título, incluindo tarifas, pedágios e quaisquer outras formas de cobrança, o território de cada Município e Estado, ou do Distrito Federal, proporcionalmente à correspondente extensão da via explorada;', 'Art. 11, VIII', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 90111, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art11', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (820007, '820007', 820, 'Documento com informações de fornecimento de serviços financeiros', 'Documento com informações de fornecimento de serviços financeiros, mas com tributação realizada por outro meio, observado o art. 181 da Lei Complementar nº 214, de 2025.', 'Art. 181. Os serviços financeiros ficam sujeitos a regime específico de incidência do IBS e da CBS, de acordo com o disposto neste Capítulo.', 'Art. 181', null, 0, 0, date '2026-01-01', null, date '2026-10-01', 91811, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art181', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (820008, '820008', 820, 'Documento com informações de fornecimento de serviço continuado, mas com tributação realizada em fatura anterior', 'Documento com informações de fornecimento de serviço continuado, mas com tributação realizada em fatura anterior, observado o art. 10 da Lei Complementar nº 214, de 2025.', 'Art. 10. Considera-se ocorrido o fato gerador do IBS e da CBS no momento do fornecimento nas operações com bens ou com serviços, ainda que de execução continuada ou fracionada.
§ 3º Nas operações de execução continuada ou fracionada, considera-se ocorrido o fato gerador na primeira entre as seguintes ocorrências:
I - quando se torna exigível a parte da contraprestação correspondente a cada pagamento; ou
II - pagamento da obrigação decorrente do fornecimento.', 'Art. 10, § 3º', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art10', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '1', '1', '1', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (820009, '820009', 820, 'Fornecimentos declarados e tributados em outro documento', 'Fornecimentos declarados e tributados em outro documento, observado o art. 60 da Lei Complementar nº 214, de 2025.', 'Art. 60. O sujeito passivo do IBS e da CBS, ao realizar operações com bens ou com serviços, inclusive exportações, e importações, deverá emitir documento fiscal eletrônico.
§ 1º As informações prestadas pelo sujeito passivo nos termos deste artigo possuem caráter declaratório e constituem confissão do valor devido de IBS e de CBS consignados no documento fiscal.
§ 2º A obrigação de emissão de documentos fiscais eletrônicos aplica-se inclusive:
III - a outras hipóteses previstas no regulamento.', 'Art. 60', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art60', '0', '0', '0', '0', '0', null, '0', '0', '0', '0', '0', '1', '0', '0', '0', '1', '1', '0', '1', '1', '1', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);
update or insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS, NM_CLASS_TRIB_IBS_CBS, DS_CLASS_TRIB_IBS_CBS,
    TX_REDACAO_LC, DS_ARTIGO_LC, ID_TIPO_ALIQUOTA, PO_RED_IBS, PO_RED_CBS, DT_INI_VIGENCIA, DT_FIN_VIGENCIA,
    DT_ATUALIZACAO, NO_ANEXO, DS_LINK, IND_GTRIBREGULAR, IND_GCREDPRESOPER, IND_GMONOPADRAO, IND_GMONORETEN,
    IND_GMONORET, IND_GMONODIF, IND_GESTORNOCRED, INDNFEABI, INDNFE, INDNFCE, INDCTE, INDCTEOS, INDBPE, INDBPETA,
    INDBPETM, INDNF3E, INDNFSE, INDNFSEVIA, INDNFCOM, INDNFAG, INDNFGAS, INDDERE)
  values (830001, '830001', 830, 'Documento com exclusão da BC da CBS e do IBS de energia elétrica fornecida pela distribuidora à UC', 'Documento com exclusão da base de cálculo da CBS e do IBS refrente à energia elétrica fornecida pela distribuidora à unidade consumidora, conforme Art 28, parágrafos 3° e 4°.', 'Art. 28. 
§ 3º Exclui-se da base de cálculo da CBS e do IBS a energia elétrica fornecida pela distribuidora à unidade consumidora, na quantidade correspondente à energia injetada na rede de distribuição pela mesma unidade consumidora, acrescidos dos créditos de energia elétrica originados na própria unidade consumidora no mesmo mês, em meses anteriores ou em outra unidade consumidora do mesmo titular.
 § 4º A exclusão de que trata o § 3º deste artigo:
 I - aplica-se somente a consumidores participantes do Sistema de Compensação de Energia Elétrica, de que trata a Lei nº 14.300, de 6 de janeiro de 2022;
 II - aplica-se somente à compensação de energia elétrica produzida por microgeração e minigeração, cuja potência instalada seja, respectivamente, menor ou igual a 75 kW e superior a 75 kW e menor ou igual a 1 MW; e
 III - não se aplica ao custo de disponibilidade, à energia reativa, à demanda de potência, aos encargos de conexão ou uso do sistema de distribuição, aos componentes tarifárias não associadas ao custo da energia e a quaisquer outros valores cobrados pela distribuidora.', 'Art. 28, parágrafos 3° e 4°', null, 0, 0, date '2026-01-01', null, date '2026-10-01', null, 'https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art28', '0', '0', '0', '0', '0', null, '0', '0', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '0')
  matching (ID_CLASS_TRIB_IBS_CBS);

-- Each classification's rate type: the list's row of that name, the one
-- delivered with the database first.
update FIX_CLASS_TRIB_IBS_CBS set ID_TIPO_ALIQUOTA = (select first 1 o.ID_OPCAO_TABELA from TAB_OPCAO_TABELA o
    where o.ID_TABELA = 100 and trim(o.DS_OPCAO_TABELA) = 'Padrão' order by o.ID_OPCAO_TABELA)
  where ID_CLASS_TRIB_IBS_CBS in (1, 2, 3, 4, 5, 6, 200001, 200002, 200003, 200004, 200005, 200006, 200007, 200008, 200009, 200010, 200011, 200012, 200013, 200014, 200015, 200016, 200017, 200018, 200019, 200020, 200021, 200022, 200023, 200024, 200025, 200026, 200027, 200028, 200029, 200030, 200031, 200032, 200033, 200034, 200035, 200036, 200037, 200038, 200039, 200040, 200041, 200042, 200043, 200044, 200045, 200046, 200047, 200048, 200049, 200050, 200051, 200052, 200053, 200054, 200055, 200056, 222001, 515001);
update FIX_CLASS_TRIB_IBS_CBS set ID_TIPO_ALIQUOTA = (select first 1 o.ID_OPCAO_TABELA from TAB_OPCAO_TABELA o
    where o.ID_TABELA = 100 and trim(o.DS_OPCAO_TABELA) = 'Uniforme nacional (referência)' order by o.ID_OPCAO_TABELA)
  where ID_CLASS_TRIB_IBS_CBS in (11001, 11002, 11003, 11004, 11005);
update FIX_CLASS_TRIB_IBS_CBS set ID_TIPO_ALIQUOTA = (select first 1 o.ID_OPCAO_TABELA from TAB_OPCAO_TABELA o
    where o.ID_TABELA = 100 and trim(o.DS_OPCAO_TABELA) = 'Uniforme setorial' order by o.ID_OPCAO_TABELA)
  where ID_CLASS_TRIB_IBS_CBS in (10001, 10002, 620001, 620002, 620003, 620004, 620005, 620006);
update FIX_CLASS_TRIB_IBS_CBS set ID_TIPO_ALIQUOTA = (select first 1 o.ID_OPCAO_TABELA from TAB_OPCAO_TABELA o
    where o.ID_TABELA = 100 and trim(o.DS_OPCAO_TABELA) = 'Fixa' order by o.ID_OPCAO_TABELA)
  where ID_CLASS_TRIB_IBS_CBS in (220001, 220002, 220003, 221001, 221002, 221003, 221004);
update FIX_CLASS_TRIB_IBS_CBS set ID_TIPO_ALIQUOTA = (select first 1 o.ID_OPCAO_TABELA from TAB_OPCAO_TABELA o
    where o.ID_TABELA = 100 and trim(o.DS_OPCAO_TABELA) = 'Sem alíquota' order by o.ID_OPCAO_TABELA)
  where ID_CLASS_TRIB_IBS_CBS in (400001, 400002, 400003, 400004, 410001, 410002, 410003, 410004, 410005, 410006, 410007, 410008, 410009, 410010, 410011, 410012, 410013, 410014, 410015, 410016, 410017, 410018, 410019, 410020, 410021, 410022, 410023, 410024, 410025, 410026, 410027, 410028, 410029, 410030, 410031, 410032, 410033, 410034, 410035, 410036, 410037, 410999, 510001, 550001, 550002, 550003, 550004, 550005, 550006, 550007, 550008, 550009, 550010, 550011, 550012, 550013, 550014, 550015, 550016, 550017, 550018, 550019, 550020, 550021, 550022, 550023, 550024, 550025, 550026, 550027, 550028, 550029, 620007, 800001, 800002, 810001, 811001, 811002, 811003, 820001, 820002, 820003, 820004, 820005, 820006, 820007, 820008, 820009, 830001);

-- A classification the table no longer names keeps its row, under the
-- situation of its code; the old situations nothing names go.
update FIX_CLASS_TRIB_IBS_CBS set ID_CST_IBS_CBS = ID_CLASS_TRIB_IBS_CBS / 1000
  where ID_CST_IBS_CBS not in (0, 10, 11, 200, 220, 222, 221, 400, 410, 510, 515, 550, 620, 800, 810, 811, 820, 830) and ID_CLASS_TRIB_IBS_CBS / 1000 in (0, 10, 11, 200, 220, 222, 221, 400, 410, 510, 515, 550, 620, 800, 810, 811, 820, 830);
delete from FIX_CST_IBS_CBS c where c.ID_CST_IBS_CBS not in (0, 10, 11, 200, 220, 222, 221, 400, 410, 510, 515, 550, 620, 800, 810, 811, 820, 830)
  and not exists (select 1 from FIX_CLASS_TRIB_IBS_CBS f where f.ID_CST_IBS_CBS = c.ID_CST_IBS_CBS);
