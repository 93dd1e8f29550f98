-- An operation type's class exists: deleting a class that types still use,
-- or saving a type with a class that does not exist, is refused by the
-- database (the registers say why).
alter table TAB_NAT_OPERACAO add constraint FK_TAB_NAT_OPERACAO_CLASSE
  foreign key (ID_CLASSE_OPERACAO) references TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO);
