-- The stock of each assembled and base product on the day of an assembly
-- suggestion, read once per run from the daily rows and then joined by key
-- wherever the run's statements need it. Private to the transaction that
-- fills it.
create global temporary table TMP_SALDO_MONTAGEM (
    ID_PRODUTO                      integer not null,
    -- entries less exits up to the day (NULL: no daily row)
    QT_SALDO                        numeric(18,3),
    constraint PK_TMP_SALDO_MONTAGEM primary key (ID_PRODUTO)
) on commit delete rows;
