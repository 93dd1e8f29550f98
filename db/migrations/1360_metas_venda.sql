-- Monthly sales targets of each seller, with the results obtained in the
-- month (recomputed by "Atualizar Resultados Obtidos") and their
-- evaluation. The average prices and the evaluations are kept by the
-- trigger below whenever a row is written.
create table TAB_META_VENDA (
    ID_META_VENDA                   integer not null,
    ID_VENDEDOR                     integer not null,
    NO_MES                          integer not null,
    NO_ANO                          integer not null,
    VL_META_VENDA                   numeric(18,2),
    QT_META_UNIDADE                 integer,
    VL_META_PRECO                   numeric(18,2),
    VL_OBTIDO_VENDA                 numeric(18,2),
    QT_OBTIDA_UNIDADE               integer,
    VL_OBTIDO_PRECO                 numeric(18,2),
    PO_META_VENDA                   numeric(18,2),
    PO_META_UNIDADE                 numeric(18,2),
    PO_META_PRECO                   numeric(18,2),
    constraint PK_TAB_META_VENDA primary key (ID_META_VENDA)
);
create index IX_TAB_META_VENDA_MES on TAB_META_VENDA (NO_ANO, NO_MES, ID_VENDEDOR);

set term ^ ;

-- Average price = value / units; evaluation = obtained / target x 100;
-- each 0 when its divisor is 0 (or empty), rounded to two places.
create trigger TAB_META_VENDA_CALCULA for TAB_META_VENDA active before insert or update position 10
as
begin
  new.VL_META_PRECO = iif(coalesce(new.QT_META_UNIDADE, 0) = 0, 0,
                          round(coalesce(new.VL_META_VENDA, 0) * 1.0000 / new.QT_META_UNIDADE, 2));
  new.VL_OBTIDO_PRECO = iif(coalesce(new.QT_OBTIDA_UNIDADE, 0) = 0, 0,
                            round(coalesce(new.VL_OBTIDO_VENDA, 0) * 1.0000 / new.QT_OBTIDA_UNIDADE, 2));
  new.PO_META_VENDA = iif(coalesce(new.VL_META_VENDA, 0) = 0, 0,
                          round(coalesce(new.VL_OBTIDO_VENDA, 0) * 100.0000 / new.VL_META_VENDA, 2));
  new.PO_META_UNIDADE = iif(coalesce(new.QT_META_UNIDADE, 0) = 0, 0,
                            round(coalesce(new.QT_OBTIDA_UNIDADE, 0) * 100.0000 / new.QT_META_UNIDADE, 2));
  new.PO_META_PRECO = iif(new.VL_META_PRECO = 0, 0, round(new.VL_OBTIDO_PRECO * 100.0000 / new.VL_META_PRECO, 2));
end^

set term ; ^
