-- Option lists that a firm cannot fill on its own screens, with the codes
-- the documents state: those of the national NFS-e (the DPS layout's
-- simple types), which the company's page "Opções para NFS-e (Serviços)"
-- and the service register offer, and those of a government purchase on
-- the NF-e (group gCompraGov), which the operation type offers. Keys are -<list><code>. Only a list the
-- firm has not filled yet gets them.

-- List 96: the special taxation regimes of the national NFS-e (regEspTrib).
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -96000, 96, '0', 'Nenhum', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 96 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -96000);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -96001, 96, '1', 'Ato Cooperado (Cooperativa)', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 96 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -96001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -96002, 96, '2', 'Estimativa', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 96 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -96002);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -96003, 96, '3', 'Microempresa Municipal', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 96 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -96003);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -96004, 96, '4', 'Notário ou Registrador', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 96 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -96004);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -96005, 96, '5', 'Profissional Autônomo', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 96 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -96005);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -96006, 96, '6', 'Sociedade de Profissionais', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 96 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -96006);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -96009, 96, '9', 'Outros', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 96 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -96009);

-- List 97: the ISSQN taxation of a service (tribISSQN).
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -97001, 97, '1', 'Operação tributável', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 97 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -97001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -97002, 97, '2', 'Imunidade', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 97 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -97002);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -97003, 97, '3', 'Exportação de serviço', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 97 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -97003);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -97004, 97, '4', 'Não Incidência', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 97 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -97004);

-- List 98: the provider's situation in the Simples Nacional (opSimpNac).
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -98001, 98, '1', 'Não Optante', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 98 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -98001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -98002, 98, '2', 'Optante - Microempreendedor Individual (MEI)', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 98 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -98002);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -98003, 98, '3', 'Optante - Microempresa ou Empresa de Pequeno Porte (ME/EPP)', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 98 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -98003);

-- List 99: the Simples Nacional's apportionment regime (regApTribSN).
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -99001, 99, '1', 'Tributos federais e municipal apurados pelo SN', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 99 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -99001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -99002, 99, '2', 'Tributos federais pelo SN e ISSQN por fora do SN', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 99 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -99002);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -99003, 99, '3', 'Tributos federais e municipal por fora do SN', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 99 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -99003);

-- List 103: the government entity of a purchase (tpEnteGov).
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -103001, 103, '1', 'União', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 103 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -103001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -103002, 103, '2', 'Estados', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 103 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -103002);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -103003, 103, '3', 'Distrito Federal', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 103 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -103003);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -103004, 103, '4', 'Municípios', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 103 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -103004);

-- List 104: the kind of operation with a government entity (tpOperGov).
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -104001, 104, '1', 'Fornecimento', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 104 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -104001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -104002, 104, '2', 'Recebimento do Pagamento', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 104 and ID_OPCAO_TABELA > 0)
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -104002);
