-- Time zones for the network date-time of fiscal documents (list 77). The
-- code is the standard UTC offset of the zone, used as it stands when
-- daylight saving is off; with daylight saving on, the program gives these
-- three keys the offset one hour ahead. The firm picks its zone in the
-- parameters (TAB_PARAMETRO.ID_FUSO_HORARIO).

insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  values (-283, 77, '-02:00', 'Fernando de Noronha');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  values (-284, 77, '-03:00', 'Brasília');
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  values (-285, 77, '-04:00', 'Amazonas');
